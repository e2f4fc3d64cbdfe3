/*
 * Opens, reads, closes and deletes the files of a base, and loads and saves its settings file.
 * Openings go through Ouvrir, which checks the file and takes its lock before wrapping the
 * descriptor; OuvrirFlux, CreerFlux and LireBloc report through shared flags, which a caller must
 * query before the next operation overwrites them. The base's name lives in the state of the
 * current slot. So does the name of a settings file that could not be read, which
 * LireConfigurationBase sets and EcrireConfigurationBase checks before writing.
 */
#include "datafile/FichiersBase.h"
#include "datafile/EtatBase.h"
#include "platform/EcritureSure.h"

#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

int32_t DelaiAttenteFluxMs = 5000;
bool IgnorerConfigurationBase = false;

namespace {

// These flags are shared by all streams: the first tells how the last opening went and is cleared
// by a closing, the second tells whether the last LireBloc came up short.
bool ErreurOuverture = false;
bool ErreurTransfert = false;
// The last opening failed on the system's refusal (no permission), which no wait mends.
bool OuvertureRefusee = false;

// A file held through a descriptor, with the program's sharing kept by advisory locks.
class TFluxDescripteur : public TStream {
public:
    explicit TFluxDescripteur(int fd) : FFd(fd) {}
    // Closing the descriptor also releases the flock taken in Ouvrir, so the lock is held for as
    // long as this object lives.
    ~TFluxDescripteur() override { ::close(FFd); }
    // A copy would close the same descriptor twice, hence no copying.
    TFluxDescripteur(const TFluxDescripteur&) = delete;
    TFluxDescripteur& operator=(const TFluxDescripteur&) = delete;

    int32_t Read(void* buffer, int32_t count) override
    {
        int32_t total = 0;
        // The system may give fewer bytes than asked, so reading goes on until the count is
        // reached: 100 asked may come as 60, then 40. End of file and a read error both end the
        // loop, and the caller sees only a smaller total.
        while (count > total) {
            ssize_t n = ::read(FFd, static_cast<char*>(buffer) + total, static_cast<size_t>(count - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            total += static_cast<int32_t>(n);
        }
        return total;
    }
    int32_t Write(const void* buffer, int32_t count) override
    {
        int32_t total = 0;
        while (count > total) {
            // As in Read, partial transfers are continued and an interrupted call is tried again;
            // a total below the count is the only sign of failure.
            ssize_t n = ::write(FFd, static_cast<const char*>(buffer) + total, static_cast<size_t>(count - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            total += static_cast<int32_t>(n);
        }
        return total;
    }
    int64_t Seek(int64_t offset, TSeekOrigin origin) override
    {
        int quoi = origin == TSeekOrigin::soBeginning ? SEEK_SET : origin == TSeekOrigin::soCurrent ? SEEK_CUR : SEEK_END;
        off_t p = ::lseek(FFd, static_cast<off_t>(offset), quoi);
        // A position the system refuses, such as one before the start of the file, brings the
        // stream back to 0, and that is what is returned.
        if (p < 0)
            p = ::lseek(FFd, 0, SEEK_SET);
        return p;
    }
    void SetSize(int64_t size) override
    {
        // A negative size is taken as 0. Failure throws here, since there is no count to report it
        // through.
        if (::ftruncate(FFd, static_cast<off_t>(size < 0 ? 0 : size)) != 0)
            throw EWriteError(TraduireCle("ErreurEcritureFlux"));
    }
    bool Synchroniser() { return ::fsync(FFd) == 0; }

private:
    int FFd;
};

// Opens with the system's mode; null when the file cannot be opened or is held elsewhere.
std::unique_ptr<TFluxDescripteur> Ouvrir(const std::string& nom, uint16_t mode, bool creer)
{
    // The mode packs two choices: the access in its two lowest bits, and the sharing in the bits
    // of mask 0x70, read further down.
    int acces = mode & 3;
    int drapeaux = (acces == ModeFichier::Ecriture ? O_WRONLY : acces == ModeFichier::LectureEcriture ? O_RDWR : O_RDONLY);
    if (creer)
        drapeaux = O_RDWR | O_CREAT | O_NOFOLLOW; // never written through a link planted beside the base
    int fd = ::open(nom.c_str(), drapeaux | O_CLOEXEC, 0644);
    // This must come right after the opening, before another call changes errno.
    // OuvrirFluxAttendre relies on it to give up at once.
    OuvertureRefusee = fd < 0 && (errno == EACCES || errno == EPERM);
    if (fd < 0)
        return nullptr;
    struct stat etat {};
    // A directory can be opened for reading too, so the type is checked on the descriptor itself,
    // and only a regular file is accepted.
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    int partage = mode & 0x70;
    // Exclusive sharing, and any writer, takes the whole file; deny-write readers share it.
    int verrou = 0;
    // For example, reading with RefusEcriture takes a shared lock, writing with RefusEcriture an
    // exclusive one, and Partage none unless the mode is Exclusif.
    if (partage == ModeFichier::Exclusif || (partage != ModeFichier::Partage && acces != ModeFichier::Lecture))
        verrou = LOCK_EX;
    else if (partage == ModeFichier::RefusEcriture)
        verrou = LOCK_SH;
    // LOCK_NB makes a held file fail at once; the waiting is left to OuvrirFluxAttendre.
    if (verrou != 0 && ::flock(fd, verrou | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Emptying waits until the lock is held. With O_TRUNC at the opening, a file in use by another
    // program would lose its content before the lock was refused.
    if (creer && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<TFluxDescripteur>(fd);
}

std::string Minuscules(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string ExtensionChangee(const std::string& nomFichier, const std::string& extension)
{
    fs::path p(nomFichier);
    p.replace_extension(extension);
    return p.string();
}

bool Existe(const std::string& nom)
{
    std::error_code e;
    // The status is that of the link itself, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(nom, e));
}

} // namespace

bool ErreurOuvertureFlux()
{
    return ErreurOuverture;
}

bool ErreurTransfertFlux()
{
    return ErreurTransfert;
}

void OuvrirFlux(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux)
{
    auto f = Ouvrir(nomFichier, mode, false);
    // On failure the caller's stream is left as it was; on success the assignment below closes any
    // file it still held.
    if (f == nullptr) {
        ErreurOuverture = true;
        return;
    }
    flux.Flux = std::move(f);
    flux.TailleBloc = tailleBloc;
    flux.Mode = mode;
    ErreurOuverture = false;
}

void CreerFlux(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux)
{
    auto f = Ouvrir(nomFichier, mode, true);
    if (f == nullptr) {
        ErreurOuverture = true;
        return;
    }
    // Creation opens for reading and writing whatever the mode, so the file is opened again with
    // the mode asked. The first descriptor must go before that: flock treats two openings of one
    // file as rivals even within one process.
    f.reset();
    OuvrirFlux(nomFichier, mode, tailleBloc, flux);
}

void FermerFlux(TFluxFichier& flux)
{
    flux.Flux.reset();
    // The opening error is cleared as well, so it must be queried before closing.
    ErreurOuverture = false;
}

void LireBloc(TFluxFichier& flux, void* tampon)
{
    int32_t lus = flux.Flux != nullptr && flux.TailleBloc > 0 ? flux.Flux->Read(tampon, flux.TailleBloc) : 0;
    // A partial block is an error: 500 bytes read for a block of 512 sets the flag. Without a
    // stream nothing is read, which also sets it unless the block size is 0.
    ErreurTransfert = lus < flux.TailleBloc;
}

void OuvrirFluxAttendre(const std::string& nomFichier, uint16_t mode, int32_t tailleBloc, TFluxFichier& flux,
                        bool attendre)
{
    OuvrirFlux(nomFichier, mode, tailleBloc, flux);
    if (!attendre)
        return;
    // Another station may hold the file for a moment; it is not waited for without end.
    auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(DelaiAttenteFluxMs);
    // Only a file that exists without being forbidden is worth retrying. At one try every 50 ms,
    // the default delay of 5000 ms allows about a hundred.
    while (ErreurOuverture && !OuvertureRefusee && Existe(nomFichier) && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        OuvrirFlux(nomFichier, mode, tailleBloc, flux);
    }
}

const std::string& NomBaseCourante()
{
    return EtatBaseCourante().Nom;
}

bool FixerNomBaseCourante(const std::string& nomFichier)
{
    fs::path p(nomFichier);
    // A bare file name is tied to the current directory now, so that a later change of directory
    // does not move the base. A name with a directory part, even a relative one, is kept as given.
    if (!nomFichier.empty() && !p.has_parent_path()) {
        std::error_code e;
        p = fs::current_path(e) / p;
    }
    EtatBaseCourante().Nom = p.string();
    return true;
}

const std::array<std::string, 4>& ExtensionsNoyau()
{
    static const std::array<std::string, 4> extensions{".Vok", ".USR", ".CMP", ".CMF"};
    return extensions;
}

const std::array<std::string, 4>& ExtensionsCompagnons()
{
    static const std::array<std::string, 4> extensions{".sem", ".CFG", ".Tmp", ".BAK"};
    return extensions;
}

const std::array<std::string, 2>& ExtensionsArchivees()
{
    static const std::array<std::string, 2> extensions{".CFG", ".IMP"};
    return extensions;
}

std::string FichierDeLaBase(const std::string& base, const std::string& extension)
{
    return ExtensionChangee(base, extension);
}

void SupprimerFichiersAnnexes(const std::string& nomFichier)
{
    // Only the companions the program makes: another file that shares the base's name is the user's.
    fs::path base(nomFichier);
    fs::path dossier = base.has_parent_path() ? base.parent_path() : fs::path(".");
    const std::string racine = base.stem().string();
    std::error_code e;
    for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) {
        const fs::path& p = it->path();
        // The base's name must match in case, while the extension may differ: for "Ecole.Vok",
        // "Ecole.cfg" is removed but "ecole.cfg" stays.
        if (p.stem().string() != racine)
            continue;
        std::string extension = Minuscules(p.extension().string());
        for (const std::string& compagnon : ExtensionsCompagnons()) {
            if (extension == Minuscules(compagnon)) {
                // A separate error code is used because the loop stops as soon as its own is set:
                // one file that cannot be removed must not spare the rest.
                std::error_code ignoree;
                fs::remove(p, ignoree);
                break;
            }
        }
    }
}

bool SupprimerFichiersBase(const std::string& nomFichier)
{
    // Missing files are skipped, and the first refusal ends the work: files already removed stay
    // removed, and the companions are not touched.
    for (const std::string& extension : ExtensionsNoyau()) {
        std::string nom = ExtensionChangee(nomFichier, extension);
        if (!Existe(nom))
            continue;
        // A read-only file is not deleted, whoever runs the program, as on the system of the bases.
        std::error_code e;
        // POSIX decides a removal by the directory's permissions, not the file's, so the owner's
        // write bit has to be tested here.
        if ((fs::status(nom, e).permissions() & fs::perms::owner_write) == fs::perms::none)
            return false;
        if (!fs::remove(nom, e) || e)
            return false;
    }
    SupprimerFichiersAnnexes(nomFichier);
    return true;
}

bool CopierFichier(const std::string& source, const std::string& destination, int32_t modeEcrasement)
{
    return static_cast<bool>(CopierFichierSur(source, destination, modeEcrasement == 1));
}

CrochetsFichiersBase& CrochetsDesFichiersBase()
{
    static CrochetsFichiersBase crochets;
    return crochets;
}

std::string NomConfigurationDe(const std::string& base)
{
    return FichierDeLaBase(base, ".CFG");
}

std::string NomConfigurationBase()
{
    return NomConfigurationDe(NomBaseCourante());
}

namespace {

void Avertir(const std::string& texte)
{
    // Without a registered routine the warning is dropped silently.
    if (const TAvertissementNoyau& avertir = CrochetsDesFichiersBase().Avertir)
        avertir(texte);
}

// A name beside the damaged file that holds nothing yet.
std::string NomMisDeCote(const std::string& nom)
{
    // For "x.CFG" the names tried are "x.CFG.abime", "x.CFG.abime2", "x.CFG.abime3" and so on, so
    // an earlier damaged file is never replaced.
    std::string cote = nom + ".abime";
    for (int i = 2; Existe(cote); ++i)
        cote = nom + ".abime" + std::to_string(i);
    return cote;
}

} // namespace

bool LireConfigurationBase(bool consultation)
{
    const RoutinesConfigurationBase& routines = CrochetsDesFichiersBase().Configuration;
    const std::string nom = NomConfigurationBase();
    // The mark of an earlier reading is dropped first, otherwise it would keep blocking the saving
    // of a file that now reads well.
    EtatBaseCourante().ConfigurationLaissee.clear();
    const auto defauts = [&routines] {
        if (routines.Defauts)
            routines.Defauts(nullptr);
    };
    // A converted base starts from the defaults: the file beside it was written for its older form.
    if (IgnorerConfigurationBase || EtatBaseCourante().ModeConversion || !Existe(nom)) {
        defauts();
        return true;
    }
    TFluxFichier flux;
    OuvrirFluxAttendre(nom, ModeFichier::Lecture | ModeFichier::RefusEcriture, 0, flux, true);
    if (flux.Flux == nullptr) {
        defauts();
        // This mark makes EcrireConfigurationBase leave the file alone. It is the one case that
        // returns false; a damaged file gives a warning but still returns true.
        EtatBaseCourante().ConfigurationLaissee = nom;
        Avertir(OuvertureRefusee ? TraduireCleFormat("ConfigurationBaseInterdite", {nom})
                                 : TraduireCle("ConfigurationBaseIndisponible"));
        return false;
    }
    bool entier = true;
    {
        // The destructor closes the file even if the reading routine throws, and the inner block
        // ends before the file is renamed.
        struct Fermeture {
            TFluxFichier& f;
            ~Fermeture() { FermerFlux(f); }
        } fermeture{flux};
        if (routines.Lire)
            entier = routines.Lire(flux.Flux.get());
    }
    if (entier)
        return true;
    // Kept aside before the defaults are written over it at the next saving.
    const std::string cote = NomMisDeCote(nom);
    std::error_code e;
    // In consultation the damaged file keeps its name. It is then marked as left, as it is when
    // the renaming fails, so that no saving replaces it.
    if (!consultation)
        fs::rename(nom, cote, e);
    if (consultation || e) {
        EtatBaseCourante().ConfigurationLaissee = nom;
        Avertir(TraduireCleFormat("ConfigurationBaseAbimeeLaissee", {nom}));
    } else {
        Avertir(TraduireCleFormat("ConfigurationBaseAbimee", {nom, cote}));
    }
    return true;
}

void EcrireConfigurationBase()
{
    if (NomBaseCourante().empty() || !DisqueDisponible(NomBaseCourante()))
        return;
    const std::string nom = NomConfigurationBase();
    // The file that could not be read keeps the settings its owner made.
    if (EtatBaseCourante().ConfigurationLaissee == nom)
        return;
    // The settings are first built in memory: if the routine returns false, the file on disk has
    // not been touched.
    TMemoryStream flux;
    if (const auto& ecrire = CrochetsDesFichiersBase().Configuration.Ecrire)
        if (!ecrire(&flux))
            return;
    OptionsEcriture options;
    options.Sauvegarder = false;
    EcrireFichierSur(nom, std::string_view(reinterpret_cast<const char*>(flux.Memory()), flux.Octets().size()),
                     options);
    // Discarded settings are not kept. Only the settings file goes: the lock and the backup of the
    // open base are not companions to drop here.
    if (IgnorerConfigurationBase) {
        std::error_code e;
        fs::remove(nom, e);
    }
}

