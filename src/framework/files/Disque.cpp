/*
 * Tells whether the place holding a path can be listed, and turns system errors into texts for the
 * user. A path is first reduced to its mount point, listing that gives an errno, and the errno is
 * mapped to a state and, on request, to a message. The text functions serve this check as well as
 * caught exceptions and failed writes; some also send technical detail to the program's trace.
 */
#include "framework/files/Disque.h"

#include "framework/base/Exception.h"
#include "framework/base/Format.h"
#include "framework/base/Traces.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"

#include <dirent.h>
#include <mntent.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

std::string LecteurDuChemin(std::string_view chemin)
{
    std::error_code ec;
    // Normalising works on the text alone: "." and ".." are folded, but symbolic links are not
    // followed, so a link counts as lying where its name is.
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(chemin), ec).lexically_normal();
    std::string texte = p.string();
    std::string meilleur = "/";
    if (FILE* montages = ::setmntent("/proc/self/mounts", "r")) {
        mntent entree {};
        char tampon[4096];
        while (::getmntent_r(montages, &entree, tampon, sizeof tampon) != nullptr) {
            // The entry's strings point into tampon, which the next read overwrites, hence the
            // copy.
            std::string point = entree.mnt_dir;
            // The character after the prefix must be a slash, so "/mnt/usb" does not claim
            // "/mnt/usb2/a". The root already ends in one and matches any absolute path.
            bool prefixe = texte == point ||
                           (texte.size() > point.size() && texte.compare(0, point.size(), point) == 0 &&
                            (point.back() == '/' || texte[point.size()] == '/'));
            // The longest match wins, because mounts nest: for "/home/data/x", "/home/data" beats
            // "/home".
            if (prefixe && point.size() > meilleur.size())
                meilleur = point;
        }
        ::endmntent(montages);
    }
    return meilleur;
}

// A code not listed here, such as EACCES, becomes edAutreErreur. An exhausted quota counts as a
// full disk.
TEtatDisque EtatDeErreur(int erreur)
{
    switch (erreur) {
    case 0:
        return edDisponible;
    case ENOENT:
    case ENOTDIR:
        return edCheminIntrouvable;
    case ENOMEDIUM:
        return edSansSupport;
    case EMEDIUMTYPE:
        return edFormatIlisible;
    case ENOSPC:
    case EDQUOT:
        return edDisquePlein;
    case EIO:
    case EUCLEAN:
        return edDisqueCorrompu;
    case ENXIO:
    case ENODEV:
        return edSupportInconnu;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ECONNRESET:
    case ETIMEDOUT:
    case ESTALE:
        return edReseauInjoignable;
    default:
        return edAutreErreur;
    }
}

const std::array<std::string, 14>& TexteEtatDisque()
{
    // The text is translated at the first call and then kept.
    static const std::array<std::string, 14> textes = [] {
        std::array<std::string, 14> t;
        t[edAutreErreur] = TraduireCle("DisqueVolumeInformationsInconnu");
        return t;
    }();
    return textes;
}

TEtatDisque EtatDisque(std::string_view chemin, std::string* message, bool cheminLuiMeme)
{
    std::string p = cheminLuiMeme ? std::string(chemin) : LecteurDuChemin(chemin);
    int erreur = 0;
    if (DIR* d = ::opendir(p.empty() ? "." : p.c_str()); d != nullptr) {
        // readdir returns null both at the end and on failure, and only errno tells them apart, so
        // it is cleared before the call. It is saved before closedir, which may change it.
        errno = 0;
        ::readdir(d);
        erreur = errno;
        ::closedir(d);
    } else {
        erreur = errno;
    }
    TEtatDisque etat = EtatDeErreur(erreur);
    if (message != nullptr) {
        message->clear();
        if (erreur != 0) {
            // EACCES gives edAutreErreur, which has its own text, and that is used as is. ENOENT
            // gives edCheminIntrouvable, whose entry is empty, so the text comes from the errno,
            // which is then also traced.
            std::string texte = TexteEtatDisque()[etat];
            if (texte.empty())
                texte = TexteErreurSystemeTracee(erreur);
            if (p.empty() || p.back() != '/')
                p += '/';
            *message = texte + Format(" (%s)", {p});
        }
    }
    return etat;
}

bool DisqueDisponible(std::string_view chemin, std::string* message, bool cheminLuiMeme)
{
    switch (EtatDisque(chemin, message, cheminLuiMeme)) {
    case edInconnu:
    case edVide:
    case edDisponible:
    case edAucunFichier:
    // A full disk still counts as available, since it can be read.
    case edDisquePlein:
        return true;
    default:
        return false;
    }
}

std::string TexteErreurSysteme(int erreur)
{
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
        return TraduireCle("ErreurSystemeDisquePlein");
    case EACCES:
    case EPERM:
        return TraduireCle("ErreurSystemeAccesRefuse");
    case EROFS:
        return TraduireCle("ErreurSystemeLectureSeule");
    case EIO:
        return TraduireCle("ErreurSystemeEntreeSortie");
    case EBUSY:
    case ETXTBSY:
        return TraduireCle("ErreurSystemeOccupe");
    case ENOENT:
    case ENOTDIR:
        return TraduireCle("ErreurSystemeIntrouvable");
    case EEXIST:
        return TraduireCle("ErreurSystemeExiste");
    case EMLINK:
    case EXDEV:
        return TraduireCle("ErreurSystemeLiensRefuses");
    default:
        // The number is shown so that a code without its own sentence can still be identified.
        return Format(TraduireCle("ErreurSystemeAutre"), {erreur});
    }
}

std::string TexteErreurSystemeTracee(int erreur)
{
    TracerDansLeFichierDuProgramme("Erreur système " + std::to_string(erreur) + " : " + std::strerror(erreur));
    return TexteErreurSysteme(erreur);
}

std::string TexteException(const std::exception& e)
{
    // The program's own exceptions already carry a message for the user, so they return before the
    // trace is written.
    if (const auto* nous = dynamic_cast<const Exception*>(&e))
        return nous->Message;
    TracerDansLeFichierDuProgramme(std::string("Exception : ") + e.what());
    // A code's value is an errno only in these two categories. A stream failure, for instance,
    // carries io_errc::stream, whose value 1 would otherwise read as EPERM and be told as a
    // refused access.
    if (const auto* systeme = dynamic_cast<const std::system_error*>(&e);
        systeme != nullptr && (systeme->code().category() == std::generic_category() ||
                               systeme->code().category() == std::system_category()))
        return TexteErreurSysteme(systeme->code().value());
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return TraduireCle("ErreurMemoireInsuffisante");
    return TraduireCle("ErreurInterne");
}

std::string TexteEchecEcriture(const ResultatEcriture& resultat, std::string_view fichier)
{
    // Indexed by the numeric value of resultat.Etape, so the entries must stay in the order of
    // those values.
    static constexpr const char* Cles[] = {
        "",
        "EcritureSureSuppressionTemporaire",
        "EcritureSureCreation",
        "EcritureSureEcriture",
        "EcritureSureSynchronisation",
        "EcritureSureSuppressionSauvegarde",
        "EcritureSureSauvegarde",
        "EcritureSureRemplacement",
        "EcritureSureLecture",
        "EcritureSureExistant",
    };
    const auto etape = static_cast<size_t>(resultat.Etape);
    // Step 0 or a step past the table gives an empty description; the file name and the error's
    // text still appear.
    const std::string quoi = etape > 0 && etape < std::size(Cles) ? TraduireCle(Cles[etape]) : std::string();
    return Format(TraduireCle("EcritureSureEchec"),
                  {std::string(fichier), quoi, TexteErreurSysteme(resultat.Erreur)});
}
