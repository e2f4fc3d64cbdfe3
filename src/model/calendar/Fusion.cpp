/*
 * Merges another base file into the one open in slot 0. FusionnerAvecUneBase asks for the file,
 * ExecuterFusion loads it into a free slot through TSourceFusion, and FusionnerBases merges the
 * tables under a snapshot of the destination. The checks, the choice of options and the replacing
 * of courses run from the phase hooks that InscrireFusion registers, and TDonneesFusion carries
 * options and course lists between them. Many hooks read the current base, so the code switches
 * NumeroBaseCourante, mostly through guards, before calling them. When the merge is refused or
 * throws an exception handled here, the destination is restored.
 */
#include "model/calendar/Fusion.h"
#include "framework/base/Crochets.h"

#include "datafile/SauvegardeBase.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/FichiersBase.h"
#include "datafile/Noyau.h"
#include "datafile/OuvertureBase.h"
#include "framework/base/Patience.h"
#include "framework/base/Exception.h"
#include "framework/files/Disque.h"
#include "platform/TexteAscii.h"
#include "framework/codes/WinTranslation.h"
#include "framework/files/VclXFile.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/TextesPeriodes.h"
#include "settings/InfosBase.h"
#include "settings/Trajets.h"
#include "framework/files/Registre.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

// Raised by TSourceFusion::Charger before the file is opened and lowered by Liberer; the opening
// code reads it through the hook set in InscrireFusion.
bool FusionEnCours = false;

namespace {

constexpr int32_t GenreMessageInformation = 0;

// Whether the phase hooks are in the base's phase lists.
bool FInscrit = false;

// The base pointers are ignored, since the transfer record already holds both slot numbers.
bool HookDebutPhase(TNetBase*, TNetBase*, TypeTransfertBases& t)
{
    return AvantPhaseFusion(t);
}

bool HookFinPhase(TNetBase*, TNetBase*, TypeTransfertBases& t)
{
    return ApresPhaseFusion(t);
}

// Calls a hook if it is installed and drops its result. A hook whose answer decides something is
// therefore tested and called directly by its user.
template <class F, class... A>
void Appeler(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

// Brackets of the command, so that an exception leaves nothing raised or suspended.
using PauseSauvegardeAuto = SauvegardeAutoSuspendue;

// Can be nested: ExecuterFusion holds one while SignalerFusionImpossible creates another. The
// inner one reads "off" and puts "off" back, and the outer one then restores the state from before
// the merge.
class VerificateurEteint {
public:
    VerificateurEteint()
    {
        const auto& c = CrochetsDeLaFusion();
        FActif = c.LireVerificateurActif && c.LireVerificateurActif();
        Appeler(c.FixerVerificateurActif, false);
    }
    ~VerificateurEteint() { Appeler(CrochetsDeLaFusion().FixerVerificateurActif, FActif); }
    VerificateurEteint(const VerificateurEteint&) = delete;
    VerificateurEteint& operator=(const VerificateurEteint&) = delete;

private:
    bool FActif = false;
};

// The number is not checked here; it must have passed NumeroValide or come from a slot known to be
// open.
TypeInfosBase& Infos(int32_t base)
{
    return InfosBases[size_t(base)];
}

// The number indexes both the open bases and the settings records, so it has to fit both arrays.
bool NumeroValide(int32_t base)
{
    return base >= 0 && base < NombreBasesOuvertes && base < NombreInfosBases;
}

// What a failed merge restores besides the tables: the settings record and the closed weeks.
struct InstantaneDestination {
    int32_t Base = -1;
    // True only while this object owns the table copies. False leaves the tables to whoever holds
    // the copies, so neither Restaurer nor Liberer touches them.
    bool Tables = false;
    TypeInfosBase Infos;
    TypeDomaineHebdomadaire SemainesFermees{};

    void Prendre(int32_t base)
    {
        Base = base;
        BaseCouranteGuard courante(base);
        TNetBase* b = BasesOuvertes()[size_t(base)].get();
        // A snapshot already held by someone else is not ours to replace.
        if (b != nullptr && !b->CopiesExistent) {
            b->DupliquerTables();
            Tables = true;
        }
        // The `::` is needed because the member Infos hides the function of the same name.
        CopierInfosBase(::Infos(base), Infos);
        SemainesFermees = SemainesFeriees(base);
    }
    // Needs an earlier Prendre, which sets Base. Tables is cleared afterwards, so a later Liberer
    // does nothing.
    void Restaurer()
    {
        BaseCouranteGuard courante(Base);
        if (Tables)
            BasesOuvertes()[size_t(Base)]->RestaurerTables(false);
        Tables = false;
        CopierInfosBase(Infos, ::Infos(Base));
        SemainesFeriees(Base) = SemainesFermees;
    }
    // Ends a successful merge: the copies are dropped and the merged tables stay as they are.
    void Liberer()
    {
        if (!Tables)
            return;
        BaseCouranteGuard courante(Base);
        BasesOuvertes()[size_t(Base)]->LibererCopies();
        Tables = false;
    }
};

} // namespace

CrochetsFusion& CrochetsDeLaFusion()
{
    static CrochetsFusion crochets;
    return crochets;
}

// ---- registration ----

void InscrireFusion()
{
    VOK_UNITE_INSCRITE();
    // A second call must not append the hooks again, or each phase would be checked and finished
    // twice.
    if (FInscrit)
        return;
    CrochetsDeLaBase().DebutPhase.emplace_back(HookDebutPhase);
    CrochetsDeLaBase().FinPhase.emplace_back(HookFinPhase);
    // The lambda reads the variable at each call, so the answer follows the merge's progress and
    // is not frozen at registration.
    CrochetsOuverture().FusionEnCours = [] { return FusionEnCours; };
    FInscrit = true;
}

// ---- command ----

bool EstFichierPrevisionnel(const std::string& nomFichier)
{
    constexpr std::string_view suffixe = ".Str.Vok";
    // The length is compared first because the subtraction in substr would wrap around for a
    // shorter name. "Plan.str.vok" matches, as letter case is ignored.
    return nomFichier.size() >= suffixe.size() &&
           EgauxSansCasseAscii(std::string_view(nomFichier).substr(nomFichier.size() - suffixe.size()), suffixe);
}

// True means that a file was accepted and the merge attempted; the result of ExecuterFusion is not
// passed on. False means no chooser, a cancelled choice or a refused kind of file.
bool FusionnerAvecUneBase()
{
    const auto& c = CrochetsDeLaFusion();
    if (!c.ChoisirFichier)
        return false;
    // Slot 0 is the destination; its name and folder are what the chooser starts from.
    std::string nom = FichiersOuverts().LireNomFichier(0);
    const std::string dossier = FichiersOuverts().LireRepertoire(0);
    if (!c.ChoisirFichier(TraduireCle("WinFusionFiltreFichier"), dossier, nom))
        return false;
    if (EstFichierPrevisionnel(nom)) {
        AfficherMessage(true, TraduireCle("WinFusionImpossibleAvecPrevisionnel"), "", true, 0, BoutonsMessage::OK,
                        GenreMessageInformation);
        return false;
    }
    TDonneesFusion donnees;
    ExecuterSousPatience(TraduireCle("WinFusionFusionEnCours"), [&] { ExecuterFusion(nom, donnees); });
    Appeler(c.InvaliderDureesCours);
    Appeler(c.AfficherListeCours);
    return true;
}

// Ties the two course lists to a scope, so they are freed on an early return or an exception too.
// `donnees` must outlive this object, which keeps a reference to it.
TListesCoursFusion::TListesCoursFusion(TDonneesFusion& donnees) : FDonnees(donnees)
{
    InitialiserListeCardinaux(donnees.CoursARafraichir);
    InitialiserListeCardinaux(donnees.CoursComplexes);
}

TListesCoursFusion::~TListesCoursFusion()
{
    LibererListeCardinaux(FDonnees.CoursARafraichir);
    LibererListeCardinaux(FDonnees.CoursComplexes);
}

// Remembers the current base and looks for an empty slot from 1 upwards, so slot 0 is never taken.
// With three files open the search starts at 3. If no slot is free FSlot stays negative, and
// Charger then refuses.
TSourceFusion::TSourceFusion() : FGardee(NumeroBaseCourante)
{
    // The slot after the open files: its file entry is the last one and leaves without renumbering the
    // others.
    for (int32_t i = std::max(1, FichiersOuverts().Nombre()); i < NombreBasesOuvertes && FSlot < 0; ++i)
        if (!BasesOuvertes()[size_t(i)])
            FSlot = i;
}

TSourceFusion::~TSourceFusion()
{
    Liberer();
}

// Loads at most once per object. A failed load cleans up at once, and the destructor then finds
// nothing left to do.
bool TSourceFusion::Charger(const std::string& nomFichier)
{
    if (FSlot < 0 || FChargee)
        return false;
    // ChargerBaseAFusionner takes no slot: it works on the current base, so the number has to be
    // set before the call.
    NumeroBaseCourante = FSlot;
    FusionEnCours = true;
    // The load counts only if it also left a base object in the slot, because the merge uses that
    // object directly.
    FChargee = ChargerBaseAFusionner(nomFichier) && BasesOuvertes()[size_t(FSlot)];
    if (FChargee)
        FichiersOuverts().EcrireActive(uint32_t(FSlot), true);
    else
        Liberer();
    return FChargee;
}

void TSourceFusion::Liberer()
{
    if (FLiberee || FSlot < 0)
        return;
    // Set before the work, so that a second call, such as the destructor's after a failed load,
    // returns at once.
    FLiberee = true;
    const auto& c = CrochetsDeLaFusion();
    // The kept base keeps its own name, whatever its base object last read or wrote: a conversion names its
    // new base in the kept slot, whose object may still hold the file it had before.
    std::string nomGarde;
    {
        BaseCouranteGuard gardee(FGardee);
        nomGarde = NomBaseCourante();
    }
    // The closing routine acts on the current base, so the source has to be current here.
    NumeroBaseCourante = FSlot;
    if (FChargee) {
        if (c.FermerBase)
            c.FermerBase();
        else
            ::FermerBase();
    }
    // A load that failed early may not have added a file entry, in which case there is none to
    // remove.
    if (FSlot < FichiersOuverts().Nombre())
        FichiersOuverts().Enlever(uint32_t(FSlot));
    // Reached after a failed load as well: a base object left in the slot would make the slot look
    // taken to the next merge.
    if (auto& b = BasesOuvertes()[size_t(FSlot)]) {
        b->DetruireTables();
        b.reset();
    }
    FusionEnCours = false;
    // The number comes back before the name, since the name is set on the current base.
    NumeroBaseCourante = FGardee;
    FixerNomBaseCourante(nomGarde);
}

// Runs the merge from loading to final recomputation. The options are freed on both return paths,
// and the recomputations after the inner block run even when the load or the merge failed.
bool ExecuterFusion(const std::string& nomFichier, TDonneesFusion& donnees)
{
    const auto& c = CrochetsDeLaFusion();
    TraiterMessagesAttente();
    InitialiserOptionsFusion(donnees.Options);
    donnees.DonneesDeplacees = false;
    // Saved before the source is opened, while the display still belongs to the kept base, and put
    // back once the source has gone.
    SauverSemainesAffichees(donnees);
    // Declared outside the block below because the lists are still read after the source is
    // closed.
    TListesCoursFusion listes(donnees);
    bool reussi = false;
    {
        // The source lives only in this block. Its end closes the file and makes the kept base
        // current again, so the recomputations that follow work on that base.
        TSourceFusion source;
        if (source.Slot() < 0) {
            LibererOptionsFusion(donnees.Options);
            return false;
        }
        if (source.Charger(nomFichier)) {
            InitialiserTranslations();
            {
                VerificateurEteint verificateur;
                // The destination is slot 0, which the slot search in TSourceFusion leaves alone.
                reussi = FusionnerBases(source.Slot(), 0, GenreFusion, donnees);
            }
            if (reussi)
                Appeler(c.AjouterCompteurCours, source.Slot(), 0);
        }
    }
    RestaurerSemainesAffichees(donnees);
    RecalculerApresFusion(donnees.CoursComplexes, donnees.CoursARafraichir);
    if (donnees.Options.CasCalendrier() == EtatFusion::CalendrierSourceSeul)
        Appeler(c.RecalculerCalendriers);
    if (reussi)
        Appeler(c.AfficherRapportFusion);
    // A report made before a failing step is freed too, unseen.
    Appeler(c.LibererRapportFusion);
    // Only a successful merge marks the file as modified; a restored base has nothing new to save.
    if (reussi)
        EntreeFichierBase(NumeroBaseCourante).SetModifie(true);
    LibererOptionsFusion(donnees.Options);
    return reussi;
}

// Opens the file in the current slot, which TSourceFusion::Charger has chosen. False leaves the
// cleaning of the slot to that caller.
bool ChargerBaseAFusionner(const std::string& nomFichier)
{
    const auto& c = CrochetsDeLaFusion();
    // Automatic saving stays suspended until the function returns, so it cannot start on a
    // half-loaded base.
    PauseSauvegardeAuto pause;
    std::error_code ec;
    // The form with an error code does not throw: a path that cannot be examined is reported as a
    // missing file.
    if (!fs::exists(nomFichier, ec)) {
        AfficherMessage(true,
                        TraduireCle("WinFichiLabase") + " " + nomFichier + " " + TraduireCle("WinFichinexistepas"),
                        "", true, 0, BoutonsMessage::OK, GenreMessageInformation);
        return false;
    }
    MemoriserBase(nomFichier);
    if (!(c.OuvrirBase ? c.OuvrirBase(nomFichier, false) : OuvrirBase(nomFichier, false)))
        return false;
    const int32_t slot = NumeroBaseCourante;
    // The source's closed weeks come from its own holidays, whatever the file held.
    SemainesFeriees(slot) = CalculerSemainesFeriees(Infos(slot).DateDebutAnnee, Infos(slot).DateFinAnnee);
    TFichier& entree = EntreeFichierBase(slot);
    entree.SetNomFichier(nomFichier);
    entree.SetRepertoire(fs::path(nomFichier).parent_path().string());
    entree.SetCharge(false);
    entree.SetModifie(false);
    return true;
}

// Refuses invalid, equal or empty slots before taking the snapshot, so those cases have nothing to
// undo and show no message here. After that, true means the merged data stays and false means the
// destination was put back.
bool FusionnerBases(int32_t source, int32_t destination, uint8_t genre, TDonneesFusion& donnees)
{
    if (!NumeroValide(source) || !NumeroValide(destination) || source == destination)
        return false;
    TNetBase* s = BasesOuvertes()[size_t(source)].get();
    TNetBase* d = BasesOuvertes()[size_t(destination)].get();
    if (s == nullptr || d == nullptr)
        return false;
    InstantaneDestination instantane;
    instantane.Prendre(destination);
    donnees.DonneesDeplacees = false;
    bool reussi = false;
    std::string raison;
    try {
        reussi = d->Fusionner(s, genre, &donnees);
    } catch (const Exception& e) {
        raison = e.Message;
        // An exception counts as data moved, so the user is told of the restoration even if no
        // phase had been completed.
        donnees.DonneesDeplacees = true;
    } catch (const std::exception& e) {
        raison = TexteException(e);
        donnees.DonneesDeplacees = true;
    }
    if (reussi) {
        instantane.Liberer();
        return true;
    }
    instantane.Restaurer();
    // A refusal such as different grids has already shown its own message and leaves the flag
    // false, so no second one follows. The flag is true once phase 1 or 3 has ended or an
    // exception was caught.
    if (donnees.DonneesDeplacees) {
        std::string texte = TraduireCle("WinFusionEchecBaseRestauree");
        if (!raison.empty())
            texte += "\n" + raison;
        SignalerFusionImpossible(destination, texte);
    }
    return false;
}

// ---- phase hooks ----

bool AvantPhaseFusion(TypeTransfertBases& transfert)
{
    const auto& c = CrochetsDeLaFusion();
    switch (transfert.PhaseCourante) {
    case 0:
        if (transfert.PhaseDemandee != GenreFusion)
            return true;
        // Both calls note what they find in the options' state, which ChoisirOptionsFusion reads
        // in phase 1 to decide whether to open the dialog.
        return ChercherDonneesAnnexesFusion(transfert) && ControlerCompatibiliteFusion(transfert);
    case 1:
        if (!ChoisirOptionsFusion(transfert))
            return false;
        Appeler(c.CreerRapportFusion, transfert);
        return true;
    case 3:
        Appeler(c.CreerRapportFusion, transfert);
        return !c.ConvertirParametresBase || c.ConvertirParametresBase(transfert);
    default:
        return true;
    }
}

// Phases 1 and 3 are those that move data. The flag is raised before the finishing work, so a
// failure in that work is also reported as a restored base.
bool ApresPhaseFusion(TypeTransfertBases& transfert)
{
    if (transfert.PhaseCourante != 1 && transfert.PhaseCourante != 3)
        return true;
    if (TDonneesFusion* d = DonneesFusion(transfert))
        d->DonneesDeplacees = true;
    return FinaliserPhaseFusion(transfert);
}

// Never refuses: it only notes that the source has absences or arrangements, which later makes the
// dialog open.
bool ChercherDonneesAnnexesFusion(TypeTransfertBases& transfert)
{
    const auto& c = CrochetsDeLaFusion();
    TOptionsFusion* o = OptionsFusion(transfert);
    if (o == nullptr || !NumeroValide(transfert.Source))
        return true;
    // The two presence hooks take no base number, so the source has to be current.
    BaseCouranteGuard courante(transfert.Source);
    if ((c.AbsencesPresentes && c.AbsencesPresentes()) || (c.AmenagementsPresents && c.AmenagementsPresents()))
        o->Etat |= EtatFusion::AbsencesOuAmenagements;
    return true;
}

bool ControlerCompatibiliteFusion(TypeTransfertBases& transfert)
{
    // Evaluation stops at the first refusal, so the user sees one message at most. The first day
    // and the grid can refuse; the date and closed-week comparisons refuse nothing and only record
    // a difference.
    return ControlerPremierJour(transfert) && ControlerGrille(transfert) && ComparerDatesAnnee(transfert) &&
           ComparerSemainesFermees(transfert);
}

bool ControlerPremierJour(TypeTransfertBases& transfert)
{
    if (!NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return false;
    if (Infos(transfert.Source).PremierJour == Infos(transfert.Destination).PremierJour)
        return true;
    SignalerFusionImpossible(transfert.Destination, TraduireCle("WinFusionErreurPremierJour"));
    return false;
}

bool ControlerGrille(TypeTransfertBases& transfert)
{
    if (!NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return false;
    const TypeInfosBase& s = Infos(transfert.Source);
    const TypeInfosBase& d = Infos(transfert.Destination);
    // All three must match, because a place number designates the same time in both bases only on
    // identical grids. 8 hours of 2 places against 8 hours of 4 is refused.
    if (s.NombrePlacesParHeure == d.NombrePlacesParHeure && s.NombreHeuresParJour == d.NombreHeuresParJour &&
        DureesEgales(TypeDuree{s.DureeHeure}, TypeDuree{d.DureeHeure}))
        return true;
    SignalerFusionImpossible(transfert.Destination, TraduireCle("WinFusionErreurGrille"));
    return false;
}

bool ComparerDatesAnnee(TypeTransfertBases& transfert)
{
    TOptionsFusion* o = OptionsFusion(transfert);
    if (o == nullptr || !NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return true;
    const TypeInfosBase& s = Infos(transfert.Source);
    const TypeInfosBase& d = Infos(transfert.Destination);
    // One day of difference at either end is enough to treat the calendars as different, which
    // leads to the calendar questions and to the conversion of weeks.
    if (s.DateDebutAnnee != d.DateDebutAnnee || s.DateFinAnnee != d.DateFinAnnee)
        o->FixerCasCalendrier(EtatFusion::CalendriersDifferents);
    return true;
}

bool ComparerSemainesFermees(TypeTransfertBases& transfert)
{
    TOptionsFusion* o = OptionsFusion(transfert);
    if (o == nullptr || !NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return true;
    // Years with the same dates but other closed weeks also count as different calendars.
    if (!(SemainesFeriees(transfert.Source) == SemainesFeriees(transfert.Destination)))
        o->FixerCasCalendrier(EtatFusion::CalendriersDifferents);
    return true;
}

void SignalerFusionImpossible(int32_t base, const std::string& texte)
{
    // The message is shown with the given base current and the checker off; both are put back when
    // the function returns.
    BaseCouranteGuard courante(base);
    VerificateurEteint verificateur;
    AfficherMessage(true, texte, TraduireCle("WinFusionImpossible"), true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// A council session must lie wholly within the year, bounds included. For a year from day 100 to
// day 200, a session from 195 to 200 is kept and one from 195 to 201 is not.
std::vector<uint32_t> SessionsConseilsDansAnnee(const std::vector<TSessionFusion>& sessions, double debut, double fin)
{
    std::vector<uint32_t> r;
    for (const TSessionFusion& s : sessions)
        if (s.Debut >= debut && s.Fin <= fin)
            r.push_back(s.Numero);
    return r;
}

// Only the start of a meeting session counts: for a year from day 100 to day 200, one from 195 to
// 201 is kept and one starting on 201 is not.
std::vector<uint32_t> SessionsRencontresDansAnnee(const std::vector<TSessionFusion>& sessions, double debut,
                                                  double fin)
{
    std::vector<uint32_t> r;
    for (const TSessionFusion& s : sessions)
        if (s.Debut >= debut && s.Debut <= fin)
            r.push_back(s.Numero);
    return r;
}

namespace {

// The list is emptied first, so filling it again replaces the earlier sessions instead of adding
// to them.
void RemplirListe(TListeCardinaux& liste, const std::vector<uint32_t>& valeurs)
{
    ReinitialiserListeCardinaux(liste);
    for (uint32_t v : valeurs)
        AjouterEnFinDeListe(v, liste);
}

} // namespace

// Settles the options, asking the user only when something is open. False, for a cancelled or
// missing dialog or an invalid transfer, makes the phase refuse before any report is created.
bool ChoisirOptionsFusion(TypeTransfertBases& transfert)
{
    const auto& c = CrochetsDeLaFusion();
    TDonneesFusion* donnees = DonneesFusion(transfert);
    if (donnees == nullptr || !NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return false;
    TOptionsFusion& o = donnees->Options;
    TChoixOptionsFusion choix;
    choix.Source = transfert.Source;
    choix.Destination = transfert.Destination;
    choix.Donnees = donnees;
    {
        const TypeInfosBase& d = Infos(transfert.Destination);
        // The session hooks read the current base, so the source is current here, while the dates
        // that filter its sessions are the destination's.
        BaseCouranteGuard courante(transfert.Source);
        if (c.SessionsConseils)
            choix.ConseilsEligibles = SessionsConseilsDansAnnee(c.SessionsConseils(), d.DateDebutAnnee, d.DateFinAnnee);
        if (c.SessionsRencontres)
            choix.RencontresEligibles =
                SessionsRencontresDansAnnee(c.SessionsRencontres(), d.DateDebutAnnee, d.DateFinAnnee);
    }
    BaseCouranteGuard courante(transfert.Destination);
    const uint8_t cas = o.CasCalendrier();
    bool dialogue = false;
    // Nothing to ask about calendars in these cases: all weeks, the absences and the eligible
    // sessions are taken. The dialog may still open for another reason and change the choice on
    // absences.
    if (cas == EtatFusion::MemesCalendriers || cas == EtatFusion::CalendrierSourceSeul) {
        o.Calendrier = 0;
        o.Semaines = TypeDomaineHebdomadaire::Toutes();
        o.AvecAbsences = 1;
        RemplirListe(o.SessionsConseils, choix.ConseilsEligibles);
        RemplirListe(o.SessionsRencontres, choix.RencontresEligibles);
    } else {
        choix.ChoixCalendrier = true;
        // The destination is current by now, so these are its own periods, for its calendars of
        // rank 1 and 2.
        ListerPeriodesDuCalendrierDeRang(1, choix.PeriodesCalendrier1, ModeLignesPeriodes);
        ListerPeriodesDuCalendrierDeRang(2, choix.PeriodesCalendrier2, ModeLignesPeriodes);
        dialogue = true;
    }
    // Frees both period tables on each of the returns below, including a cancelled dialog.
    struct TablesPeriodes {
        TChoixOptionsFusion& Choix;
        ~TablesPeriodes()
        {
            LibererTableTemporaire(Choix.PeriodesCalendrier1);
            LibererTableTemporaire(Choix.PeriodesCalendrier2);
        }
    } tablesPeriodes{choix};
    if (o.Etat & (EtatFusion::ChoisirEtablissement | EtatFusion::AbsencesOuAmenagements))
        dialogue = true;
    if (!dialogue)
        return true;
    // The user must choose: without the dialog, nothing is merged on a guess.
    if (!c.ChoisirOptions || !c.ChoisirOptions(choix))
        return false;
    // Only answers to questions that were asked are copied; the other options keep the values set
    // above.
    if (o.Etat & EtatFusion::AbsencesOuAmenagements)
        o.AvecAbsences = choix.AvecAbsences ? 1 : 0;
    if (choix.ChoixCalendrier) {
        o.Calendrier = choix.Calendrier;
        o.Semaines = choix.Semaines;
        const bool vieScolaire = c.ModeVieScolaire && c.ModeVieScolaire();
        // The ticked sessions count only when the mode hook answers true; otherwise all the
        // eligible ones are taken, whatever the dialog returned.
        RemplirListe(o.SessionsConseils, vieScolaire ? choix.ConseilsCoches : choix.ConseilsEligibles);
        RemplirListe(o.SessionsRencontres, vieScolaire ? choix.RencontresCoches : choix.RencontresEligibles);
    }
    if (o.Etat & EtatFusion::ChoisirEtablissement)
        o.CodeEtablissement = choix.CodeEtablissement.substr(0, LongueurCodeEtablissementFusion);
    return true;
}

// Brings the destination's derived data up to date after a phase. The occupation is rebuilt before
// the courses are replaced, since replacing them asks whether a place can be used, and the
// absences are applied last, on the resulting timetable.
bool FinaliserPhaseFusion(TypeTransfertBases& transfert)
{
    const auto& c = CrochetsDeLaFusion();
    if (!NumeroValide(transfert.Destination))
        return true;
    BaseCouranteGuard courante(transfert.Destination);
    if (const TDonneesFusion* donnees = DonneesFusion(transfert))
        Appeler(c.SeparerFilsFusionnes, donnees->CoursComplexes);
    Appeler(c.ReconstruireOccupationAnnuelle);
    ReplacerCoursFusionnes(transfert);
    Appeler(c.RafraichirRelationsClassesMatieres);
    Appeler(c.AppliquerToutesLesAbsences);
    return true;
}

// Puts the merged courses back in the destination's weekly timetable one by one. The source's list
// is read while the source is current, then the work goes on in the destination. The answer is
// true even when courses could not be placed, so the merge is not refused for them.
bool ReplacerCoursFusionnes(TypeTransfertBases& transfert)
{
    const auto& c = CrochetsDeLaFusion();
    if (!c.CoursSource || !c.LireCours || !NumeroValide(transfert.Source) || !NumeroValide(transfert.Destination))
        return true;
    std::vector<TCoursSourceFusion> cours;
    {
        BaseCouranteGuard courante(transfert.Source);
        cours = c.CoursSource();
    }
    BaseCouranteGuard courante(transfert.Destination);
    const int32_t places = Infos(transfert.Destination).NombrePlacesParSemaine;
    const uint32_t contexte = c.ContexteTranslationCours ? c.ContexteTranslationCours() : 0;
    // Brackets the whole batch: the closing hook runs even if a course throws out of the loop.
    struct Lot {
        Lot() { Appeler(CrochetsDeLaFusion().DebutReplacement); }
        ~Lot() { Appeler(CrochetsDeLaFusion().FinReplacement); }
    } lot;
    for (const TCoursSourceFusion& s : cours) {
        const bool arrangement = s.Genre >= 2 && s.Genre <= 4;
        // Kinds 0 and 2 to 4 go on; other kinds, and courses whose Parente is 2, are left as the
        // merge made them.
        if ((s.Genre != 0 && !arrangement) || s.Parente == 2)
            continue;
        uint32_t numero = s.Numero;
        // Turns the source number into the destination's. A course without a translation has no
        // counterpart to place.
        if (!AppliquerTranslation(numero, contexte))
            continue;
        TCoursFusionne d;
        if (!c.LireCours(numero, d))
            continue;
        // Places run from 0 to `places` - 1: with 100 places, 99 is in the grid, while 100 and -1
        // are outside.
        const bool dansGrille = d.Place >= 0 && d.Place < places;
        if (s.Genre == 0) {
            // The hold is lifted while the course is placed or moved, then the value read in `d`
            // before that is put back.
            Appeler(c.FixerMaintenuEnPlace, numero, false);
            // Without the hook that tests the place, the course is handed to Deplacer rather than
            // placed untested.
            if (dansGrille && c.PeutEtrePlace && c.PeutEtrePlace(numero, d.Place))
                Appeler(c.Placer, numero, d.Place);
            else
                Appeler(c.Deplacer, numero);
            Appeler(c.FixerMaintenuEnPlace, numero, d.MaintenuEnPlace);
            // A held complex course with too many combinations loses its hold again, so this test
            // has to follow the restoration above.
            if (d.PereDeCoursComplexe && d.MaintenuEnPlace && c.TropDeCombinaisons && c.TropDeCombinaisons(numero))
                Appeler(c.FixerMaintenuEnPlace, numero, false);
            continue;
        }
        // An arrangement outside the grid, or one the timetable refuses, leaves the weekly
        // timetable; the merge goes on.
        bool place = false;
        if (d.AvecRessources && dansGrille) {
            try {
                Appeler(c.PlacerHebdomadaire, numero, d.Place);
                // Reached only if the placement did not throw; otherwise the flag stays false and
                // the arrangement is withdrawn below.
                place = true;
            } catch (const Exception&) {
            }
        }
        if (!place)
            Appeler(c.RetirerHebdomadaire, numero);
    }
    return true;
}

// Refreshes the listed courses first, then the figures and partitions drawn from them. The complex
// courses are re-evaluated once the yearly occupation has been rebuilt, and the lists are sorted
// at the end, when nothing more changes. Both lists may be empty, as after a failed load; the
// general steps still run.
void RecalculerApresFusion(const TListeCardinaux& coursComplexes, const TListeCardinaux& coursARafraichir)
{
    const auto& c = CrochetsDeLaFusion();
    for (uint32_t i = 0; i < coursARafraichir.Nombre; ++i)
        Appeler(c.ActualiserCours, coursARafraichir.Elements[i]);
    Appeler(c.CalculerCoursDansDomaine);
    Appeler(c.PartitionnerPartiesClasses);
    Appeler(c.RecalculerStatistiques);
    Appeler(c.ReconstruireEffectifsCalcules);
    Appeler(c.RecalculerCoursGenantConseils);
    // The sites the source brought get their journeys to and from every other site.
    CreerTousLesTrajets();
    Appeler(c.RafraichirAbsencesProfesseurs);
    Appeler(c.ReconstruireOccupationAnnuelle);
    for (uint32_t i = 0; i < coursComplexes.Nombre; ++i)
        Appeler(c.ReevaluerCoursComplexe, coursComplexes.Elements[i]);
    if (c.PlacesRelacheesARecalculer && c.PlacesRelacheesARecalculer())
        Appeler(c.RecalculerPlacesRelachees);
    Appeler(c.TrierListes);
}

void SauverSemainesAffichees(TDonneesFusion& donnees)
{
    const auto& c = CrochetsDeLaFusion();
    // Without a hook to read the displayed weeks, all weeks are kept as the value to restore.
    donnees.SemainesAffichees =
        c.LireSemainesAffichees ? c.LireSemainesAffichees() : TypeDomaineHebdomadaire::Toutes();
}

void RestaurerSemainesAffichees(const TDonneesFusion& donnees)
{
    const auto& c = CrochetsDeLaFusion();
    // The week pairs are recomputed before the saved display is set again, so it is applied to
    // up-to-date pairs.
    Appeler(c.RecalculerPairesSemaines);
    Appeler(c.FixerSemainesAffichees, donnees.SemainesAffichees);
}

// Translates a set of source weeks into the destination's numbering. True with the set untouched
// means there was nothing to convert: no options, calendars not marked as different, or an empty
// set. False means that none of the weeks falls in the destination's year; the set then keeps its
// source numbers and must not be used as converted.
bool ConvertirSemainesFusion(TypeDomaineHebdomadaire& semaines, const TypeTransfertBases& transfert)
{
    const TOptionsFusion* options = OptionsFusion(transfert);
    if (!options || (options->CasCalendrier() & EtatFusion::CalendriersDifferents) == 0 || semaines.EstVide())
        return true;
    const double debutSource = InfosBase(transfert.Source).DateDebutAnnee;
    const double debutDestination = InfosBase(transfert.Destination).DateDebutAnnee;
    TypeDomaineHebdomadaire converties;
    for (int32_t semaine = 1; semaine <= SemainesMaxAnnee; ++semaine)
        if (semaines.Contient(semaine))
            converties.Inclure(TMethodesCalendrier::NumeroDeSemaine(false, debutSource + 7.0 * (semaine - 1),
                                                                     debutDestination));
    // Keeps only valid week numbers, since a week of the source may open before or after the
    // destination's year.
    converties = converties & TypeDomaineHebdomadaire::Toutes();
    if (converties.EstVide())
        return false;
    semaines = converties;
    return true;
}
