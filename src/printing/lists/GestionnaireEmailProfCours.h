#pragma once

// The mailing of the teachers' course lists: which printed pages belong to which teacher, each page received
// as a GIF picture while the report exports its pages, and one message per teacher and recipient kind (the
// teacher himself, the other recipients of the options). The batch goes out through the sending hook.

#include "framework/base/Crochets.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Recipient kinds (bits).
namespace GenreDestinataireEmail {
constexpr uint8_t Eleves = 1, Responsables = 2, Professeurs = 4, Autres = 8;
}

struct TOptionsEmailProfCours {
    uint8_t GenresProposes = GenreDestinataireEmail::Professeurs | GenreDestinataireEmail::Autres;
    uint8_t GenresChoisis = GenreDestinataireEmail::Professeurs;
    std::string ObjetProfesseur, CorpsProfesseur, VersionProfesseur;
    std::string ObjetAutre, CorpsAutre, VersionAutre;
    // 0 e-mail only, 1 and print the lists of the teachers without an address, 2 and print every list.
    uint8_t Mode = 0;
    bool AvecVersionImprimable = true;
    bool AvecImageCorps = true;
    bool ReduireImage = false;
    // Other recipients, addresses separated by ";" or ",".
    std::string Direct, EnCopie, EnCopieCachee;
};
// The options with the texts of the course lists.
TOptionsEmailProfCours OptionsEmailListesCours();
// "<<Nom professeur>>", replaced in the others' texts by the teacher's name and first name.
std::string BaliseNomProfesseur();

struct TImageEmail {
    std::string Nom;
    std::vector<uint8_t> Octets;
};
namespace SorteDestinataireEmail {
constexpr uint8_t Direct = 0, EnCopie = 1, EnCopieCachee = 2;
}
struct TDestinataireEmail {
    uint8_t Sorte = SorteDestinataireEmail::Direct;
    std::string Prenom, Nom, Adresse;
};
struct TMessageEmail {
    std::vector<TDestinataireEmail> Destinataires;
    // Header texts, without line breaks.
    std::string Objet, NomVersionImprimable;
    // HTML: the text escaped, its line breaks as "<BR>".
    std::string Corps;
    std::vector<TImageEmail> Images;
    bool ImagesDansCorps = true;
    bool AvecVersionImprimable = true;
};

struct TProfesseurEmail {
    uint32_t Professeur = 0;
    std::string Nom, Prenom, Adresse;
};

// One address, nothing around it: a local part, "@", a domain; no blank, no separator, no control character.
bool AdresseEmailValide(const std::string& adresse);
// The addresses of a list separated by ";" or ","; false when one of them is not an address.
bool DecouperAdressesEmail(const std::string& liste, std::vector<std::string>& adresses);
// A text for a header: line breaks and control characters removed.
std::string TexteEnTeteEmail(const std::string& texte);
// A body text as HTML: "&", "<", ">" and quotes escaped, then each line break made "<BR>".
std::string CorpsHtmlEmail(const std::string& texte);

// A mailed page's picture name: "REPORT" and the page on three digits, ".gif".
std::string NomImagePage(int32_t page);

class TGestionnaireEmailProfCours {
public:
    explicit TGestionnaireEmailProfCours(TOptionsEmailProfCours options);

    // Pages premiere to derniere (from 1) are the teacher's; a teacher is entered once.
    void EntrerPages(const TProfesseurEmail& professeur, uint32_t premiere, uint32_t derniere);
    // A printed page as a picture, in page order; a page nobody owns is dropped.
    void AjouterPage(int32_t page, const uint8_t* octets, size_t taille);
    // One message per teacher and chosen kind; a message without a valid recipient is not kept.
    void PreparerMessages();
    const std::vector<TMessageEmail>& Messages() const { return FMessages; }
    // Through the sending hook; false when nothing was prepared.
    bool Envoyer();

    struct TPagesProfesseur {
        TProfesseurEmail Professeur;
        std::set<uint32_t> Pages;
        std::vector<TImageEmail> Images;
    };
    const std::vector<TPagesProfesseur>& PagesProfesseurs() const { return FPages; }

private:
    TOptionsEmailProfCours FOptions;
    std::vector<TPagesProfesseur> FPages;
    // Teachers by their first picture.
    std::vector<size_t> FOrdreImages;
    std::vector<TMessageEmail> FMessages;
};

struct CrochetsEmailListes {
    // Sends a batch of messages; the count sent.
    std::function<size_t(const std::vector<TMessageEmail>& messages)> EnvoyerMessages;
};
VOK_CROCHETS(CrochetsEmailListes, EnvoyerMessages);
CrochetsEmailListes& CrochetsDEmailListes();
