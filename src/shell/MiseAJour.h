#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>

// What the check for a newer version reads of an update server's listing.

// The version as one number: the major and minor numbers, then the release and the build on two digits
// each (13.0.5.7 gives 1300507). Update archives carry it in their names.
int64_t CodeVersion(int32_t majeur, int32_t mineur, int32_t release, int32_t build);

// The newest archive of a product and language in a listing.
struct TMeilleureArchive {
    int64_t Code = 0;         // the program's own code when no archive is newer
    std::string Date;         // day "/" month
    std::string TexteTaille;  // ten characters of the listing line
    bool Trouvee = false;     // an archive newer than the program's code was read
};

// Reads a listing in either style: the Unix one (name at column 56, size, month and day before it) or the
// one whose lines start with the date, month first. An archive is the product code, the language code,
// seven digits without a leading zero and "zip" (vokfr1300508.zip); only the first occurrences of the
// product and the language in a line count. Of archives with the same code the first one is kept.
TMeilleureArchive LireListeDesMisesAJour(std::istream& liste, const std::string& produit, const std::string& langue,
                                        int64_t codeProgramme);

// The product's name for a version code: "VOK 2007 V " for 13 (2005 to 2009 for 11 to 15) when an
// update is offered (states '1' and '3'), "VOK 2007" when the program is up to date (state '2'); for
// another product or number, the product code.
std::string LibelleProduit(const std::string& produit, int64_t code, char etat);
// The label followed by the release of the code: 1300508 gives "VOK 2007 V 0.5.8".
std::string TexteVersionDisponible(const std::string& produit, int64_t code);

// Where updates are looked for: shipped settings (securite/mise-a-jour.txt of the data folder, one
// "name=value" a line, overridden name by name by the same file in the user's configuration folder), none
// built into the program. Servers are host names or URLs (ftp://, file:// in tests); without both a user
// name and a password the anonymous account is used.
struct TReglagesMiseAJour {
    std::string ServeurPrincipal;
    std::string ServeurSecours;
    std::string Utilisateur;
    std::string MotDePasse;
    std::string PageAmeliorations;
    // No server: the command is greyed and the check at start does nothing.
    bool Configure() const { return !ServeurPrincipal.empty() || !ServeurSecours.empty(); }
};
TReglagesMiseAJour LireReglagesMiseAJour();
// The settings read from one file's text (lines "name=value"; others ignored).
void LireReglagesMiseAJour(const std::string& texte, TReglagesMiseAJour& reglages);

// The folder of a version on the server: product "/v" major "." minor (vok/v13.0).
std::string DossierDesMisesAJour(const std::string& produit, int32_t majeur, int32_t mineur);

// What the caller follows of a transfer: the client's messages (the password never among them), and a call
// now and then while it waits, so that a window stays painted.
struct TSuiviTransfert {
    std::function<void(const std::string& ligne)> Journal;
    std::function<void()> Patienter;
};

// Downloads the listing of a folder of a server into a private temporary file, removed at the end, and reads
// it. FTP over TLS when the server offers it, 15 seconds at most per step. Without an answer from either
// server: nullopt, and `erreur` holds the transfer's reason.
std::optional<TMeilleureArchive> ChercherMiseAJour(const TReglagesMiseAJour& reglages, const std::string& dossier,
                                                   const std::string& produit, const std::string& langue,
                                                   int64_t codeProgramme, std::string* erreur = nullptr,
                                                   const TSuiviTransfert* suivi = nullptr);
