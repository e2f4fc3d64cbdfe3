/*
 * Opens, connects and closes the base of the current slot, and keeps the lock file that reserves
 * the main base for one writer. OuvrirBase chooses a reader from the file kind; for the current
 * format LireLaBase checks the file, gets access through DemanderAccesBase, then loads through
 * ConnecterBase, and a failed load is undone by LibererBaseCourante. These steps share the slot's
 * EtatBase (lock, ALire, conversion, error), its file entry and the global ModeProgramme. They
 * work on NumeroBaseCourante, so the slot must be selected before they are called. Questions and
 * screen updates go through optional hooks, tested before use.
 */
#include "datafile/OuvertureBase.h"
#include "framework/base/Crochets.h"
#include "datafile/Noyau.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/ControlesLecture.h"
#include "datafile/EtapesChargement.h"
#include "datafile/EtatBase.h"
#include "datafile/FichiersBase.h"
#include "datafile/NetBase.h"
#include "datafile/Utilisateur.h"
#include "framework/base/Patience.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "platform/TexteAscii.h"
#include "framework/codes/DataChange.h"
#include "framework/files/Disque.h"
#include "framework/files/VclXFile.h"
#include "framework/base/Dictionnaire.h"
#include "framework/files/Registre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Raised together with the slot's own flag by MarquerBaseModifiee and cleared once a base has been
// closed. While it is set, the closing question speaks of all the bases.
bool ToutesBasesModifiees = false;
// While true, MarquerBaseModifiee ignores the changes it is told of.
bool CopieEnCours = false;
std::string AdresseWebEditeur = "https://www.vok-edt.fr";
// Chooses where a user with too old a program is sent: the menu command when true, the web address
// when false.
bool TelechargementMiseAJourPropose = false;

namespace {

// The mode to go back to; it has a meaning only while ConsultationParOuverture is true.
uint8_t ModeAvantConsultation = ModesProgramme::Normal;
// Tells a consultation entered by an opening from one set in another way, which closing a base
// must not end.
bool ConsultationParOuverture = false;
// The mode opened by the last password given, 1 or 2; 0 when none was asked or the entry was
// cancelled.
int32_t ModeAccepte = 0;
// Guards against re-entry: a call to FermerBase made from inside a release returns at once.
bool FermetureEnCours = false;

// Null when the current number is outside 0 to 39, so callers test the result before they touch
// the slot's state.
EtatBase* SlotCourant()
{
    if (NumeroBaseCourante < 0 || NumeroBaseCourante >= NombreBasesOuvertes)
        return nullptr;
    return &EtatBaseCourante();
}

int32_t Message(const std::string& texte, const std::string& titre, int32_t boutons, int32_t genre = 0)
{
    return AfficherMessage(true, texte, titre, true, 0, boutons, genre);
}

// The title of a failed opening: the file it was.
std::string TitreOuvertureImpossible(const std::string& nom)
{
    return TraduireCleFormat("WinFichierOuvertureImpossible", {nom});
}

void PanneauDemarrage()
{
    if (CrochetsOuverture().AfficherPanneauDemarrage)
        CrochetsOuverture().AfficherPanneauDemarrage();
}

void SelectionnerUtilisateur()
{
    SelectionnerUtilisateurCourant();
}

// Without the hook, no merge is in progress.
bool FusionEnCoursOuverture()
{
    return CrochetsOuverture().FusionEnCours && CrochetsOuverture().FusionEnCours();
}

// Without the hook the answer is yes, the reverse of the default in FusionEnCoursOuverture.
bool ConsultationPermise()
{
    return !CrochetsOuverture().ConsultationAutorisee || CrochetsOuverture().ConsultationAutorisee();
}

// The order counts: the fortnights are evaluated again first, then the tables are initialised, and
// the remaining treatments run last, on initialised tables.
void ControlerBaseOuverte()
{
    if (EtapesDuChargement().ReevaluerApresChangementQuinzaines)
        EtapesDuChargement().ReevaluerApresChangementQuinzaines();
    InitialiserToutesLesTables();
    if (const auto& traitements = CrochetsDeLOuvertureNoyau().TraitementsApresChargement)
        traitements();
}

// A menu item's text as a sentence names it: without its accelerator mark nor its closing ellipsis.
std::string TexteDItemDeMenu(const char* cle)
{
    const std::string texte = TraduireCle(cle);
    std::string r;
    for (size_t i = 0; i < texte.size(); ++i) {
        // The mark is skipped and the character after it copied untested, so "&Ouvrir" gives
        // "Ouvrir" and "&&" gives "&". A mark that ends the text is kept.
        if (texte[i] == '&' && i + 1 < texte.size())
            ++i;
        r += texte[i];
    }
    static constexpr std::string_view Points = "\u2026";
    // Compared as a string, since the ellipsis takes several bytes in UTF-8. Three separate full
    // stops are not removed.
    if (r.size() >= Points.size() && r.compare(r.size() - Points.size(), Points.size(), Points) == 0)
        r.resize(r.size() - Points.size());
    return r;
}

std::string MessageConversion(const TypeVersion& version)
{
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    return TraduireCle("WinFichiConversiondelabase") + " " + TraduireCle("WinFichide") + " " +
           LibelleVersion(version, "", "", 4) + TraduireCle("WinFichiEn") + LibelleVersion(programme, "", "", 4);
}

} // namespace

// Takes the device number of the file, or of its folder when the file does not exist yet, and
// follows /sys/dev/block to the device's folder to read its "removable" flag. Whatever cannot be
// resolved counts as fixed, for instance a network mount, which has no block device.
bool LecteurAmovibleSysteme(const std::string& nomFichier)
{
    struct stat etat {};
    fs::path p(nomFichier);
    if (::stat(p.c_str(), &etat) != 0 && ::stat(p.parent_path().c_str(), &etat) != 0)
        return false;
    char lien[64];
    std::snprintf(lien, sizeof lien, "/sys/dev/block/%u:%u", major(etat.st_dev), minor(etat.st_dev));
    std::error_code e;
    fs::path dispositif = fs::canonical(lien, e);
    // A partition's flag is its disk's.
    for (int i = 0; !e && i < 2 && !dispositif.empty(); ++i, dispositif = dispositif.parent_path()) {
        // A partition's folder, such as .../sda/sda1, has no such file: the first pass reads
        // nothing and the second one reads .../sda/removable.
        std::ifstream f(dispositif / "removable");
        char c = 0;
        if (f.get(c))
            return c == '1';
    }
    return false;
}

// Looks at the permission bits alone: a single write bit, whether the owner's, the group's or the
// others', makes the file count as writable. A status that cannot be read answers false.
bool FichierEnLectureSeule(const std::string& nom)
{
    std::error_code e;
    fs::perms p = fs::status(nom, e).permissions();
    if (e)
        return false;
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none;
}

// Days since 1899-12-30 of the file's last write, in local time.
double DateDernierEnregistrement(const std::string& nom)
{
    struct stat etat {};
    if (::stat(nom.c_str(), &etat) != 0)
        return 0;
    std::tm local {};
    time_t t = etat.st_mtime;
    if (::localtime_r(&t, &local) == nullptr)
        return 0;
    // The local offset is added to the Unix seconds, and 25569 is the number of days from
    // 1899-12-30 to 1970-01-01. With an offset of 3600, t = 82800 gives 86400 / 86400 + 25569 =
    // 25570, midnight on 2 January 1970.
    return double(t + local.tm_gmtoff) / 86400.0 + 25569.0;
}

// Makes the name absolute and removes its "." and ".." parts by working on the text alone: the
// file need not exist and links are not resolved. "/d/x/../b.vok" gives "/d/b.vok". An empty name
// stays empty instead of becoming the current folder.
std::string NomNormalise(const std::string& nomFichier)
{
    if (nomFichier.empty())
        return std::string();
    std::error_code e;
    fs::path p = fs::absolute(fs::path(nomFichier), e);
    if (e)
        p = fs::path(nomFichier);
    return p.lexically_normal().string();
}

// The base's consultation password, when it has one, must be given: the mode whose password matches
// is accepted. Cancelling, or having nobody to ask, refuses.
bool MotDePasseConsultationAccepte()
{
    const CrochetsParametresBase& parametres = CrochetsDesParametresBase();
    // Cleared before any return, so that the mode granted for an earlier base does not outlive it.
    ModeAccepte = 0;
    if (!parametres.MotDePasseConsultationDemande || !parametres.MotDePasseConsultationDemande())
        return true;
    if (!CrochetsOuverture().SaisirMotDePasseConsultation)
        return false;
    // Left only by an accepted mode or a cancelled entry. A wrong text gives mode 0, shows the
    // message and asks again.
    for (;;) {
        std::optional<std::string> texte = CrochetsOuverture().SaisirMotDePasseConsultation();
        if (!texte)
            return false;
        const int32_t mode =
            parametres.ModeConsultationDuMotDePasse ? parametres.ModeConsultationDuMotDePasse(*texte) : 0;
        if (mode == 1 || mode == 2) {
            ModeAccepte = mode;
            return true;
        }
        Message(TraduireCle("FicMotDePassePourConsultationIncorrect"), "", BoutonsMessage::OK);
    }
}

namespace {

// The main base is gone: the consultation it entered ends, and with it the rights a password granted.
void FinBasePrincipale()
{
    // The mode is restored before the hook is called, so the hook already sees the one the program
    // returns to.
    QuitterModeConsultation();
    if (CrochetsOuverture().BasePrincipaleLiberee)
        CrochetsOuverture().BasePrincipaleLiberee();
}

} // namespace

// Releases the base of the current slot: lock, tables (settings written in normal mode), file entry;
// for slot 0 the consultation that this base switched on ends.
void LibererBaseCourante(const std::string& nom)
{
    // Comes before LibererEtatBase, because the lock's descriptor and file name are kept in the
    // state which that call starts over.
    LibererVerrou(nom);
    SelectionnerUtilisateur();
    DeconnecterBase(DetruireToutesLesTables);
    // The next base of this slot starts clean: it is not taken for one converted from the old version,
    // and is read at its connection.
    LibererEtatBase(NumeroBaseCourante);
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    entree.SetCharge(false);
    entree.SetNomFichier("");
    entree.SetRepertoire("");
    entree.SetModifie(false);
    // Kept for the end because the steps above depend on the program mode: were normal mode
    // restored first, DeconnecterBase would write the settings of a base opened for consultation.
    if (NumeroBaseCourante == 0)
        FinBasePrincipale();
}


// ---- program mode ----

void EntrerModeConsultation()
{
    // Must be called from another mode. A second call would save Consultation as the mode to
    // return to, and QuitterModeConsultation could no longer leave it; DemanderAccesBase calls it
    // only in normal mode.
    ModeAvantConsultation = ModeProgramme;
    ConsultationParOuverture = true;
    ModeProgramme = ModesProgramme::Consultation;
}

void QuitterModeConsultation()
{
    if (!ConsultationParOuverture)
        return;
    ModeProgramme = ModeAvantConsultation;
    ConsultationParOuverture = false;
}

int32_t ModeConsultationAccepte()
{
    return ModeAccepte;
}

// Built at the first call, so a unit can set its hooks during static initialisation whatever the
// order in which units are initialised.
CrochetsOuvertureBase& CrochetsOuverture()
{
    static CrochetsOuvertureBase crochets;
    return crochets;
}

std::vector<std::function<void()>>& RoutinesDefautsNouvelleBase()
{
    static std::vector<std::function<void()>> routines;
    return routines;
}

void InscrireDefautNouvelleBase(std::function<void()> routine)
{
    // Empty routines are dropped here because ExecuterDefautsNouvelleBase calls its entries
    // untested, and calling an empty std::function throws.
    if (routine)
        RoutinesDefautsNouvelleBase().push_back(std::move(routine));
}

void ExecuterDefautsNouvelleBase()
{
    // Runs in order of registration. A routine must not register another one from here: the vector
    // could move its elements during the loop.
    for (const std::function<void()>& routine : RoutinesDefautsNouvelleBase())
        routine();
}

CrochetsOuvertureNoyau& CrochetsDeLOuvertureNoyau()
{
    static CrochetsOuvertureNoyau crochets;
    return crochets;
}

CrochetsSauvegardeAutomatique& CrochetsDeLaSauvegardeAutomatique()
{
    static CrochetsSauvegardeAutomatique crochets;
    return crochets;
}

// Suspends automatic saving for the life of the object; the destructor resumes it even when an
// exception leaves the scope. No count is kept here: two nested guards call Suspendre twice, then
// Reprendre twice.
SauvegardeAutoSuspendue::SauvegardeAutoSuspendue()
{
    if (const auto& suspendre = CrochetsDeLaSauvegardeAutomatique().Suspendre)
        suspendre();
}

SauvegardeAutoSuspendue::~SauvegardeAutoSuspendue()
{
    if (const auto& reprendre = CrochetsDeLaSauvegardeAutomatique().Reprendre)
        reprendre();
}

void AppliquerDefautsSauvegardeAutomatique()
{
    if (const auto& defauts = CrochetsDeLaSauvegardeAutomatique().Defauts)
        defauts();
}


// ---- file entries ----

TMultiFichier& FichiersOuverts()
{
    static TMultiFichier fichiers;
    return fichiers;
}

// Answers a slot's entry and adds entries until it exists, so merely asking about slot 3 with an
// empty list creates entries 0 to 3. A negative number means entry 0.
TFichier& EntreeFichierBase(int32_t numeroBase)
{
    TMultiFichier& m = FichiersOuverts();
    const int32_t n = numeroBase < 0 ? 0 : numeroBase;
    while (m.Nombre() <= n)
        m.Ajouter();
    return *m.Fichier(uint32_t(n));
}

bool BaseChargee(int32_t numeroBase)
{
    return EntreeFichierBase(numeroBase).Charge();
}

std::string NomFichierBase(int32_t numeroBase)
{
    return EntreeFichierBase(numeroBase).NomFichier();
}

// Reached from the table units through the data-change hooks. Changes made in consultation or
// during a copy are not counted, so they raise no save question at closing.
void MarquerBaseModifiee()
{
    if (ModeConsultation() || CopieEnCours)
        return;
    EntreeFichierBase(NumeroBaseCourante).SetModifie(true);
    ToutesBasesModifiees = true;
}

// ---- lock file ----

std::string NomVerrou(const std::string& nomFichier)
{
    // The lock sits beside the base with its extension replaced: "/d/base.vok" gives
    // "/d/base.sem", and "/d/base.arch" shares that same lock. A name without a file part, such as
    // "/d/", gives an empty result, which callers treat as a refusal.
    const fs::path p(NomNormalise(nomFichier));
    const std::string fichier = p.filename().string();
    if (fichier.empty() || fichier == "." || fichier == ".." || !p.has_parent_path())
        return std::string();
    return (p.parent_path() / p.stem()).string() + ".sem";
}

std::string NomDuPoste()
{
    char nom[256] = {};
    // The last byte of the array is not offered to the call and stays zero, so even a truncated
    // name is terminated.
    if (::gethostname(nom, sizeof nom - 1) != 0)
        return std::string();
    return std::string(nom);
}

std::vector<uint8_t> ContenuVerrou(const std::string& poste)
{
    // A length byte, then at most 15 characters, then zeros: "POSTE1" gives 6, its six letters and
    // nine zeros. The cut is made after the conversion to Windows-1252, where a character is one
    // byte, so it cannot split one.
    std::vector<uint8_t> octets(16, 0);
    std::string texte = Utf8VersWindows1252(poste);
    if (texte.size() > 15)
        texte.resize(15);
    octets[0] = uint8_t(texte.size());
    std::copy(texte.begin(), texte.end(), octets.begin() + 1);
    return octets;
}

bool LecteurAmovible(const std::string& nomFichier)
{
    if (CrochetsOuverture().LecteurAmovible)
        return CrochetsOuverture().LecteurAmovible(nomFichier);
    return LecteurAmovibleSysteme(nomFichier);
}

// Takes an exclusive lock on the file without waiting and keeps the descriptor in the slot. The
// lock lives as long as that descriptor, so the mere presence of the file proves nothing. With
// `test` the lock is given up at once, and the answer only says whether it could be had.
bool CreerVerrou(const std::string& nomFichier, bool test, RefusVerrou* refus)
{
    RefusVerrou raison;
    // A lock held by someone else is reported with error 0 and the workstation's name; any other
    // refusal carries the system's error code. TexteRefusVerrou chooses its message from these
    // fields.
    auto refuser = [&](int erreur, bool tenu = false) {
        raison.Erreur = tenu ? 0 : erreur;
        raison.Tenu = tenu;
        if (tenu)
            raison.Poste = LireDetenteurVerrou(nomFichier);
        if (refus != nullptr)
            *refus = raison;
        return false;
    };
    // No lock is taken on a removable drive and the answer is still true. Success therefore does
    // not mean that the slot holds a lock; VerrouTenu tells that.
    if (LecteurAmovible(nomFichier))
        return true;
    const std::string nom = NomVerrou(nomFichier);
    if (nom.empty())
        return refuser(EISDIR);
    EtatBase* slot = SlotCourant();
    // Needed because flock belongs to the open file: opening the same lock a second time would be
    // refused, as if another workstation held it.
    if (!test && slot != nullptr && slot->Verrou >= 0 && slot->NomVerrou == nom)
        return true; // already ours
    int fd = -1;
    // A holder deletes its lock while it still holds it: a file taken just before that deletion is no
    // lock any more, and is taken again under the name.
    for (int essai = 0; essai < 3 && fd < 0; ++essai) {
        struct stat avant {};
        // Records whether the lock file was absent before the open. If it was, a permission error
        // comes from the folder, where it could not be created; if not, from the lock file itself.
        raison.Dossier = ::lstat(nom.c_str(), &avant) != 0 && errno == ENOENT;
        // Never through a link: the lock must be the file beside the base, not one it points to.
        fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return refuser(errno);
        struct stat etat {};
        // O_NOFOLLOW only rules out a link; this rules out a pipe or a device bearing the lock's
        // name.
        if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
            ::close(fd);
            return refuser(EINVAL);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Kept aside because the close may change errno. EWOULDBLOCK alone means another
            // holder; ENOLCK, for example, is reported as a system error.
            const int erreur = errno;
            ::close(fd);
            return refuser(erreur, erreur == EWOULDBLOCK);
        }
        struct stat actuel {};
        // Compares the locked file with the one the name leads to now. If the holder removed its
        // file between our open and our flock, the name is gone or leads to a new file with
        // another inode, and locking the old one would exclude nobody.
        if (::lstat(nom.c_str(), &actuel) != 0 || actuel.st_ino != etat.st_ino || actuel.st_dev != etat.st_dev) {
            ::close(fd);
            fd = -1;
        }
    }
    // Three times in a row the file was replaced while it was being taken, so others are using the
    // lock: it is reported as held.
    if (fd < 0)
        return refuser(0, true);
    if (test || slot == nullptr) {
        ::close(fd);
        return true;
    }
    // The content changes only once the lock is won, so a refused attempt leaves the holder's name
    // readable. A failed write is not a refusal: the lock still holds, and others are simply not
    // told by whom.
    if (::ftruncate(fd, 0) == 0) {
        const std::string poste = NomDuPoste();
        if (!poste.empty()) {
            std::vector<uint8_t> octets = ContenuVerrou(poste);
            if (::pwrite(fd, octets.data(), octets.size(), 0) == ssize_t(octets.size()))
                ::fsync(fd);
        }
    }
    // The slot may still hold the lock of another file. It is let go only now that the new one is
    // won, so a refusal leaves the slot as it was.
    if (slot->Verrou >= 0)
        ::close(slot->Verrou);
    slot->Verrou = fd;
    slot->NomVerrou = nom;
    return true;
}

std::string LireDetenteurVerrou(const std::string& nomFichier)
{
    const std::string nom = NomVerrou(nomFichier);
    if (nom.empty())
        return std::string();
    // Opened for reading and without a lock: flock is only advisory, so the name can be read while
    // the holder keeps the file locked.
    int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::string();
    uint8_t octets[16] = {};
    ssize_t lus = ::read(fd, octets, sizeof octets);
    ::close(fd);
    // A failed read gives -1 and is passed on as zero bytes, hence an empty name.
    return DetenteurDesOctetsVerrou(std::span<const uint8_t>(octets, lus > 0 ? size_t(lus) : 0));
}

std::string DetenteurDesOctetsVerrou(std::span<const uint8_t> octets)
{
    // The length must fit both the format and the bytes really read: a length of 6 in a file of 5
    // bytes needs 7, so the answer is empty.
    if (octets.empty() || octets[0] > 15 || size_t(octets[0]) + 1 > octets.size())
        return std::string();
    return Windows1252VersUtf8(std::string_view(reinterpret_cast<const char*>(octets.data() + 1), octets[0]));
}

std::string TexteRefusVerrou(const RefusVerrou& refus, const std::string& nomFichier)
{
    if (refus.Tenu)
        return refus.Poste.empty() ? TraduireCleFormat("WinFichierVerrouille_S", {nomFichier})
                                   : TraduireCleFormat("WinFichierVerrouillePoste_SS", {nomFichier, refus.Poste});
    // The folder, not the base, is named in the messages about a protected or read-only place,
    // since that is where the lock must be created.
    const std::string dossier = fs::path(NomNormalise(nomFichier)).parent_path().string();
    switch (refus.Erreur) {
    case EACCES:
    case EPERM:
        return refus.Dossier ? TraduireCleFormat("WinFichierDossierProtege_S", {dossier})
                             : TraduireCleFormat("WinFichierVerrouProtege_S", {NomVerrou(nomFichier)});
    case EROFS:
        return TraduireCleFormat("WinFichierDossierLectureSeule_S", {dossier});
    default:
        return TraduireCleFormat("WinFichierVerrouImpossible_SS", {nomFichier, TexteErreurSysteme(refus.Erreur)});
    }
}

bool LibererVerrou(const std::string& nomFichier)
{
    // Nothing is released in consultation, so a caller that gives up its lock to enter that mode
    // must call this first, as DemanderAccesBase does.
    if (ModeConsultation())
        return false;
    EtatBase* slot = SlotCourant();
    if (slot == nullptr || slot->Verrou < 0)
        return false;
    (void)nomFichier; // the slot knows the lock it holds
    // Deleted while still held, so that nobody takes it between the two steps.
    std::error_code e;
    fs::remove(slot->NomVerrou, e);
    ::close(slot->Verrou);
    slot->Verrou = -1;
    slot->NomVerrou.clear();
    return true;
}

bool VerrouTenu(int32_t numeroBase)
{
    if (numeroBase < 0 || numeroBase >= NombreBasesOuvertes)
        return false;
    return EtatDeLaBase(numeroBase).Verrou >= 0;
}

// Gathers the file, the workstation holding it when known, and the date of the last save, then
// lets the interface ask. Without an interface the answer is Aucun, which DemanderAccesBase treats
// as a refusal because it accepts only Oui.
int32_t ConfirmerModeOuverture(const std::string& nomFichier, const std::string& detenteur)
{
    TDemandeModeOuverture demande;
    demande.NomFichier = nomFichier;
    demande.Detenteur = detenteur;
    demande.Titre = TraduireCleFormat("FicConfirmationModeOuvertureTitre", {fs::path(nomFichier).filename().string()});
    const std::string retrait = "   ";
    demande.Lignes.push_back(retrait + TraduireCleFormat("FicConfirmationModeOuvertureMessageBase", {nomFichier}));
    if (!detenteur.empty())
        demande.Lignes.push_back(retrait + TraduireCleFormat("FicConfirmationModeOuverturePoste", {detenteur}));
    const double date = DateDernierEnregistrement(nomFichier);
    demande.Lignes.push_back(retrait + TraduireCleFormat("FicConfirmationModeOuvertureDate",
                                                         {FormatDateTime("dddd dd mmmm yyyy", date),
                                                          FormatDateTime("hh:nn:ss", date)}));
    demande.Confirmation = TraduireCle("FicConfirmationModeOuvertureConfirmation");
    if (!CrochetsOuverture().ConfirmerModeOuverture)
        return ResultatMessage::Aucun;
    return CrochetsOuverture().ConfirmerModeOuverture(demande);
}

// ---- messages ----

void AfficherErreurOuverture(int32_t genre, const TypeVersion* lue, const std::string& nom)
{
    std::string titre;
    std::string texte;
    switch (genre) {
    case ErreursOuverture::DateUlterieure:
        texte = TraduireCle("WinFichierDateUlterieure");
        break;
    case ErreursOuverture::NonEnregistree:
        texte = TraduireCle("WinFichierNonEnregistree");
        break;
    case ErreursOuverture::VersionUlterieure:
        titre = TraduireCle(ModeConsultation() ? "WinFichierMAJVokConsult" : "WinFichierMAJVok");
        // Without `lue` the version comes from the slot's header record, which must then still
        // hold what was read. LireLaBase passes its own copy because it has already released the
        // slot.
        texte = TraduireCle("WinFichierVersionUlterieure") + " " +
                LibelleVersion(lue != nullptr ? *lue : EnteteBaseCourante(), "", "", 4);
        if (TelechargementMiseAJourPropose)
            texte += " (" + TexteDItemDeMenu("FicMenusAssistance") + " > " +
                     TexteDItemDeMenu("FicMenusMenuTelechargerUneMiseaJour") + ")";
        else
            texte += " (" + AdresseWebEditeur + ")";
        break;
    case ErreursOuverture::MauvaiseVersion:
        texte = TraduireCle("WinFichiMauvaiseVersion");
        break;
    case ErreursOuverture::ConsultationImpossible:
        titre = TraduireCle("WinFichierConsultImpossible");
        texte = TraduireCle("WinFichierBaseNonConsult");
        break;
    default:
        texte = TraduireCle("WinFichiChargementImpossible");
        break;
    }
    // A failure, and of which file.
    if (titre.empty() && !nom.empty())
        titre = TitreOuvertureImpossible(nom);
    Message(texte, titre, BoutonsMessage::OK, GenreMessage::Alerte);
}

// ---- opening ----

bool OuvrirBase(const std::string& nomFichier, bool silencieux)
{
    (void)silencieux; // every failure is told: the caller's flag only quiets the file kind test
    TypeVersion version;
    switch (TypeDeFichierBase(nomFichier, &version)) {
    case GenreFichierBase::Ancien:
        // Slot 1 refuses a file of the old format with a message. Other slots hand it to the hook,
        // and an unset hook answers false.
        if (NumeroBaseCourante == 1) {
            BaseCouranteGuard principale(0);
            Message(TraduireCle("WinFichierVousDevezDabordOuvrirEtEnregisterCetteBaseSousVOK10"), "",
                    BoutonsMessage::OK);
            return false;
        }
        return CrochetsDeLOuvertureNoyau().LireAncienneBase &&
               CrochetsDeLOuvertureNoyau().LireAncienneBase(nomFichier);
    case GenreFichierBase::Courant:
        return LireLaBase(nomFichier, &version);
    case GenreFichierBase::Absent:
        Message(TraduireCle("WinConst/CheminInvalide"), TitreOuvertureImpossible(nomFichier), BoutonsMessage::OK,
                GenreMessage::Alerte);
        return false;
    case GenreFichierBase::Inaccessible:
        return false; // already told
    default:
        Message(TraduireCle("WinConst/FichierInvalide"), TitreOuvertureImpossible(nomFichier), BoutonsMessage::OK,
                GenreMessage::Alerte);
        return false;
    }
}

// Prepares the slot before anything is loaded. On true, the previous base is closed, the name is
// set, and ModeProgramme says whether the base is opened for work or for consultation. A refusal
// after step 3 does not bring the previous base back, which is why LireLaBase checks the file
// beforehand.
bool DemanderAccesBase(const std::string& nom, const ClesAccesBase& cles)
{
    const int32_t slot = NumeroBaseCourante;
    std::error_code e;
    // 1. The base's folder becomes the working folder.
    fs::current_path(fs::path(nom).parent_path(), e);
    // 2. Missing file (or a name whose companions would not lie beside it).
    if (nom.empty() || NomVerrou(nom).empty() || !fs::is_regular_file(nom, e)) {
        Message(TraduireCle(cles.LaBase) + " " + nom + " " + TraduireCle(cles.NExistePas), "", BoutonsMessage::OK,
                GenreMessage::Alerte);
        return false;
    }
    // 3. The base open in this slot is closed first.
    if (!FermerBaseApresEnregistrement())
        return false;
    // 4.
    FixerNomBaseCourante(nom);
    SelectionnerUtilisateur();
    // 5. Lock of the main base.
    RefusVerrou refus;
    // Only slot 0 in normal mode asks for a lock; the other slots, and a program already in
    // consultation, go on without one.
    if (ModeProgramme == ModesProgramme::Normal && slot == 0 && !CreerVerrou(nom, false, &refus)) {
        int32_t r = ResultatMessage::Aucun;
        // Nobody holds a lock the system refused: the reason is the folder or the file, not another workstation.
        if (!refus.Tenu)
            r = Message(TexteRefusVerrou(refus, nom) + "\n" + TraduireCle("WinFichiEccesQuEnModeConsultation"), "",
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1);
        else if (cles.AncienFormat)
            r = Message(TraduireCle("WinFichiBaseEnConsultation") + "\n" + TraduireCle("WinFichiEccesQuEnModeConsultation"),
                        "", BoutonsMessage::Oui | BoutonsMessage::Non, 1);
        else
            r = ConfirmerModeOuverture(nom, refus.Poste);
        // Anything but an explicit yes abandons the opening, including a question that could not
        // be asked.
        if (r != ResultatMessage::Oui) {
            PanneauDemarrage();
            return false;
        }
        EntrerModeConsultation();
    }
    // 6. Read-only file.
    if (ModeProgramme == ModesProgramme::Normal && FichierEnLectureSeule(nom)) {
        // Released before consultation is entered, because LibererVerrou does nothing in that mode
        // and the lock would stay held.
        LibererVerrou(nom);
        // The reason first, the question last, as a person reads them.
        std::string texte = cles.AncienFormat ? TraduireCle("WinFichiBaseLectureSeule") + "\n" +
                                                    TraduireCle("WinFichiBaseLectureSeuleDesactiver")
                                              : TraduireCle("WinFichierBaseEnLectureSeule");
        texte += "\n" + TraduireCle("WinFichiEccesQuEnModeConsultation");
        if (Message(texte, "", BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui) {
            PanneauDemarrage();
            return false;
        }
        // Other slots go on without changing the mode: it is put back when slot 0 is released, so
        // a change made for slot 1 would last beyond that base.
        if (slot == 0)
            EntrerModeConsultation();
    }
    return true;
}

namespace {

// The file is read and checked before the base open in the slot is let go: a file that cannot be loaded
// leaves that base open and unchanged. The refusal is the one the loading would give.
bool FichierLisibleAvantFermeture(const std::string& nom, const TypeVersion* version, const TypeVersion& programme)
{
    TNetBase* ouverte = BaseCourante();
    std::error_code e;
    // Without a loaded base there is nothing to preserve, and the loading makes its own checks. A
    // missing file also passes, because DemanderAccesBase reports it before it closes anything.
    if (ouverte == nullptr || !EntreeFichierBase(NumeroBaseCourante).Charge() || !fs::is_regular_file(nom, e))
        return true;
    // The same test as step 8 of LireLaBase. The two must agree, otherwise a file from a later
    // version would be refused only after the open base had been closed.
    if (version != nullptr && VersionAnterieure(programme, *version, 3)) {
        BaseCouranteGuard principale(0);
        AfficherErreurOuverture(ErreursOuverture::VersionUlterieure, version, nom);
        return false;
    }
    RefusBase refus;
    if (ouverte->ControlerFichier(nom, refus))
        return true;
    BaseCouranteGuard principale(0);
    Message(TexteRefusBase(refus, nom), "", BoutonsMessage::OK, GenreMessage::Alerte);
    return false;
}

} // namespace

bool LireLaBase(const std::string& nomFichier, const TypeVersion* version)
{
    // Made absolute first, because DemanderAccesBase changes the working folder and a relative
    // name would then lead elsewhere.
    const std::string nom = NomNormalise(nomFichier);
    const int32_t slot = NumeroBaseCourante;
    TypeVersion programme;
    InitialiserVersionDuProgramme(programme);
    if (!FichierLisibleAvantFermeture(nom, version, programme))
        return false;
    if (!DemanderAccesBase(nom, ClesAccesBase{"WinFichier/LaBase", "WinFichier/NExistePas", false}))
        return false;
    // 7.
    AppliquerDefautsSauvegardeAutomatique();
    // A base older than the program is converted as it is read, as when Shift is held.
    EtatBase& etat = EtatBaseCourante();
    // Set before ConnecterBase, which announces a conversion instead of a reading when it has to
    // word the progress text itself.
    etat.ModeConversion = (CrochetsOuverture().ToucheMajEnfoncee && CrochetsOuverture().ToucheMajEnfoncee()) ||
                          (version != nullptr && VersionAnterieure(*version, programme, 4));
    // 8. A base written by a later version is not read: its layouts are unknown here.
    etat.ErreurOuverture = ErreursOuverture::Aucune;
    std::string message;
    bool connectee = false;
    if (version != nullptr && VersionAnterieure(programme, *version, 3)) {
        // Nothing has been loaded, yet the header record takes the file's version: it is copied
        // into `lue` below and named in the message.
        EnteteBaseCourante() = *version;
        etat.ErreurOuverture = ErreursOuverture::VersionUlterieure;
    } else {
        // Only for a base older than 13.0.5 does the progress text name both versions. Otherwise
        // `message` stays empty and ConnecterBase makes its own text.
        if (version != nullptr && VersionAnterieureA(*version, 13, 0, 5, 0, 3))
            message = MessageConversion(*version);
        // 9.
        connectee = ConnecterBase(RecreerToutesLesTables, message);
    }
    if (connectee) {
        // 10. Consultation, however it was entered, follows the base's permission and password.
        if (ModeConsultation()) {
            // Asked after the loading because the password lies in the parameters block read with
            // the file. A refusal must therefore release a base that is fully loaded.
            if (!ConsultationPermise()) {
                Message(TraduireCle("WinFichier/PasConsult"), "", BoutonsMessage::OK);
                LibererBaseCourante(nom);
                return false;
            }
            if (!MotDePasseConsultationAccepte()) {
                LibererBaseCourante(nom);
                PanneauDemarrage();
                return false;
            }
        }
        // 11. (A merge loads its source base without them.)
        if (!FusionEnCoursOuverture())
            ExecuterSousPatience(TraduireCle("WinFichier/Controle"), ControlerBaseOuverte);
        // The entry is filled once nothing can refuse the base any more. Its Charge flag is what
        // FermerBaseApresEnregistrement and FichierLisibleAvantFermeture take as the sign of an
        // open base.
        TFichier& entree = EntreeFichierBase(slot);
        entree.SetNomFichier(fs::path(nom).filename().string());
        entree.SetRepertoire(fs::path(nom).parent_path().string());
        entree.SetCharge(true);
        entree.SetConsulte(ModeConsultation());
        if (slot == 0 && CrochetsOuverture().ActualiserApresOuverture)
            CrochetsOuverture().ActualiserApresOuverture();
        if (CrochetsOuverture().AjusterGestionEleves)
            CrochetsOuverture().AjusterGestionEleves();
        // 13.
        MemoriserBase(nom);
        if (CrochetsOuverture().ActualiserMenu)
            CrochetsOuverture().ActualiserMenu();
        // Nothing is written by the opening: what it changed leaves the base marked modified, for the user
        // to save or not when the base is closed.
        return true;
    }
    // 12.
    if (etat.ErreurOuverture == ErreursOuverture::Aucune)
        etat.ErreurOuverture = ErreursOuverture::ChargementImpossible;
    // The error and the reader's message are taken out of the slot's state before
    // LibererBaseCourante resets it.
    const int32_t erreur = etat.ErreurOuverture;
    const std::string lecture = etat.MessageEchecLecture;
    // The release starts the slot's header over: the message names the version read.
    const TypeVersion lue = EnteteBaseCourante();
    LibererBaseCourante(nom);
    BaseCouranteGuard principale(0);
    // A reading check that gave its own message says why; otherwise the kind of the failure does.
    if (erreur == ErreursOuverture::ChargementImpossible && !lecture.empty())
        Message(lecture, "", BoutonsMessage::OK, GenreMessage::Alerte);
    else
        AfficherErreurOuverture(erreur, &lue, nom);
    return false;
}

// Reads the header alone: no lock is asked, the base's folder does not become the working folder,
// and the slot's file entry is not filled.
bool LireEnteteBaseFichier(const std::string& nomFichier)
{
    switch (TypeDeFichierBase(nomFichier)) {
    case GenreFichierBase::Ancien:
        return CrochetsDeLOuvertureNoyau().LireEnteteAncienneBase &&
               CrochetsDeLOuvertureNoyau().LireEnteteAncienneBase(nomFichier);
    case GenreFichierBase::Courant: {
        TNetBase* base = CreerBaseCourante();
        if (base->LireEntete(nomFichier))
            return true;
        // A failure that left no cause in Refus is answered false without a message.
        if (base->Refus)
            Message(TexteRefusBase(base->Refus, nomFichier), "", BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    case GenreFichierBase::Absent:
        Message(TraduireCle("WinConst/CheminInvalide"), "", BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    case GenreFichierBase::Inaccessible:
        return false;
    default:
        Message(TraduireCle("WinConst/FichierInvalide"), "", BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
}

bool OuvrirBaseDeLaLigneDeCommande(const std::vector<std::string>& arguments, bool ouvrir)
{
    if (!ouvrir)
        return false;
    // Options start with "-"; any other argument is a path, taken against the current folder.
    for (const std::string& a : arguments) {
        // The first path decides and the rest is ignored: with "-x", "a.vok", "b.vok", only a.vok
        // is tried, and its result is the answer.
        if (a.empty() || a[0] == '-')
            continue;
        return OuvrirBase(NomNormalise(a), true);
    }
    return false;
}

// ---- connecting ----

bool BaseALire()
{
    const EtatBase* s = SlotCourant();
    // A number outside the slots counts as not loaded.
    return s == nullptr || s->ALire;
}

bool EchecChargement()
{
    return ErreurChargement();
}

// Loads the file named for the slot, unless ALire says that this is already done; it then answers
// true without reading. `routine` must declare the tables, and without it nothing is read either.
// A false answer leaves the slot marked as still to be loaded and, for a damaged file, the reason
// in MessageEchecLecture.
bool ConnecterBase(const std::function<void()>& routine, const std::string& message)
{
    ErreurChargement() = false;
    EtatBase* s = SlotCourant();
    if (s == nullptr)
        return false;
    s->MessageEchecLecture.clear();
    // A slot whose base object went away is to be loaded again.
    if (BaseCourante() == nullptr)
        s->ALire = true;
    if (!s->ALire || !routine)
        return true;
    // Comes before Charger, which reads the file into the tables declared by then.
    routine();
    // Cleared before the reading starts and set again if it fails, so BaseALire answers false
    // while the load is running.
    s->ALire = false;
    std::string texte = message;
    if (texte.empty())
        texte = TraduireCle(s->ModeConversion ? "netconneConv" : "netconneLec") + " " +
                fs::path(NomBaseCourante()).stem().string();
    bool charge = false;
    ExecuterSousPatience(texte, [&] {
        try {
            charge = BaseCourante() != nullptr && BaseCourante()->Charger(NomBaseCourante());
            // A damaged file says which check refused it and where.
            if (!charge && BaseCourante() != nullptr && BaseCourante()->Refus)
                s->MessageEchecLecture = TexteRefusBase(BaseCourante()->Refus, NomBaseCourante());
        } catch (const EReadVokError& erreur) {
            // A reader that throws ends like one that answers false, with its own text as the
            // reason. Only this exception type is turned into a failed load here.
            s->MessageEchecLecture = erreur.Message;
            charge = false;
        }
    });
    if (!charge) {
        // Keeps DeconnecterBase from writing settings for a base that was not read, until that
        // call clears the flag.
        ErreurChargement() = true;
        s->ALire = true;
        return false;
    }
    // The settings are read only once the tables are loaded. A merge skips them here and in
    // DeconnecterBase, so its source base neither brings its settings in nor has them rewritten.
    if (!FusionEnCoursOuverture())
        ExecuterSousPatience(TraduireCle("netconneCh"), [] { LireConfigurationBase(ModeConsultation()); });
    return true;
}

// The settings are written before `routine` runs, since that routine destroys the tables. They are
// written only for a base loaded without error, in normal mode and outside a merge: after a failed
// load, the settings in memory were not read from this base.
void DeconnecterBase(const std::function<void()>& routine, bool ecrireConfiguration)
{
    const EtatBase* s = SlotCourant();
    if (ecrireConfiguration && s != nullptr && !s->ALire && ModeProgramme == ModesProgramme::Normal &&
        !ErreurChargement() && !FusionEnCoursOuverture())
        ExecuterSousPatience(TraduireCle("netconneE"), [] { EcrireConfigurationBase(); });
    if (routine)
        routine();
    ErreurChargement() = false;
}

// Marks the slot as loaded without reading a file. ConnecterBase then answers true at once while
// the base object exists, and FermerBase releases the slot even if its file entry says nothing is
// loaded.
void MarquerBaseConnectee()
{
    if (EtatBase* s = SlotCourant())
        s->ALire = false;
}

// ---- closing ----

void FermerBase()
{
    if (FermetureEnCours)
        return;
    FermetureEnCours = true;
    // The destructor lowers the flag on every way out, including the early return and an
    // exception; a flag left raised would make later closings do nothing.
    struct Fin {
        ~Fin() { FermetureEnCours = false; }
    } fin;
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    // A slot whose tables were loaded is released even when its file entry was reset by its user.
    if (!entree.Charge() && BaseALire()) {
        // Nothing loaded: still end a consultation this slot entered.
        if (NumeroBaseCourante == 0)
            FinBasePrincipale();
        return;
    }
    // Lowered before the release, so that BaseChargee already answers false to whatever is called
    // while the tables are being destroyed.
    entree.SetCharge(false);
    LibererBaseCourante(NomBaseCourante());
}

// False means that the base is still open, because the user cancelled or the save failed; the
// caller must then give up what it was about to do. No question is asked for a base in
// consultation or not loaded, even when ToutesBasesModifiees is set.
bool FermerBaseApresEnregistrement()
{
    TFichier& entree = EntreeFichierBase(NumeroBaseCourante);
    if ((entree.Modifie() || ToutesBasesModifiees) && !ModeConsultation() && entree.Charge()) {
        const int32_t r = Message(
            TraduireCle(ToutesBasesModifiees ? "WinFichier/EnregistrerToutesModifs" : "WinFichier/EnregistrerModifs"),
            "", BoutonsMessage::Oui | BoutonsMessage::Non | BoutonsMessage::Annuler, 1);
        // A box closed without an answer counts as a cancellation, so changes are dropped only on
        // an explicit no.
        if (r == ResultatMessage::Annuler || r == ResultatMessage::Aucun)
            return false;
        if (r == ResultatMessage::Oui) {
            // The extension is compared without regard to case, so "x.ARCH" is an archive too and
            // is saved through EnregistrerBaseSous. An unset save hook counts as a failed save.
            const bool archive = EgauxSansCasseAscii(fs::path(NomBaseCourante()).extension().string(), ".arch");
            const CrochetsOuvertureNoyau& noyau = CrochetsDeLOuvertureNoyau();
            const bool enregistree = archive ? noyau.EnregistrerBaseSous && noyau.EnregistrerBaseSous()
                                             : noyau.EnregistrerBase && noyau.EnregistrerBase(false);
            if (!enregistree)
                return false; // nothing is lost silently: the base stays open
        }
    }
    // Both hooks run while the tables still exist: the export needs their data, and the screen is
    // emptied before what it shows is destroyed.
    if (CrochetsOuverture().ExporterALaFermeture)
        CrochetsOuverture().ExporterALaFermeture();
    if (CrochetsOuverture().EffacerEcranPrincipal)
        CrochetsOuverture().EffacerEcranPrincipal();
    FermerBase();
    // Reached only when the closing went through; after a cancellation the flag stays raised and
    // the question is asked again next time.
    ToutesBasesModifiees = false;
    return true;
}

// Installs the routines that the table units call around their changes. Until it has run, a change
// does not reach MarquerBaseModifiee through these hooks, and closing would not offer to save it.
void InscrireModificationsDeBase()
{
    VOK_UNITE_INSCRITE();
    CrochetsModifications& changements = CrochetsDesModifications();
    changements.DebutSectionReseau = DebutSectionReseau;
    changements.FinSectionReseau = FinSectionReseau;
    changements.MarquerModifiee = MarquerBaseModifiee;
}
