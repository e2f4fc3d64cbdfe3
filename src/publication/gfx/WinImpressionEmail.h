#pragma once

#include "printing/grids/WinImprimableEmploi.h"
#include "publication/EnvoiCourriersHtml.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TProprietes;
class TTableRelationRessourcesImpObjet;

// The e-mailing of prints: the stored options of a print's mails (texts per recipient kind, the picture
// formats, typed addresses), the pictures of each printed resource, and the manager that turns them into one
// mail per resource and recipient kind, each sent as soon as it is composed.

// Recipient kinds of the e-mailing of prints (bit i of a set is kind i).
namespace GenreDestinataireImp {
constexpr uint8_t Eleve = 0, Responsable = 1, Professeur = 2, Autre = 3;
}

struct TypeTextesMail {
    std::string Objet;
    std::string Contenu;
    std::string Titre; // the printable version's name is made from it; not stored
};

class TOptionsEmail : public TOptionsCourrielStockees {
public:
    TOptionsEmail();
    ~TOptionsEmail() override;

    // Kinds this print may address (bits); none: nothing is loaded or saved.
    uint8_t GenresAutorises = 0x0F;
    // Kinds the user chose, always among those allowed.
    uint8_t Destinataires = 0;
    // 0 e-mail only, 1 and print those without an address, 2 and print all.
    uint8_t Mode = 0;
    bool TexteImpression = false;
    // The pictures of the mail take the page's width.
    bool ReduireImage = false;
    bool AvecVersionImprimable = true;
    bool AvecImageCorpsEMail = true;

    void DefinirDestinataires(uint8_t genres);
    TypeTextesMail TextesMail(uint8_t genre) const;
    void DefinirTextesMail(uint8_t genre, const std::string& objet, const std::string& titre, const std::string& contenu);
    // 0 direct, 1 copy, 2 blind copy: addresses separated by ";".
    const std::string& AdressesDestinataires(int index) const { return FAdresses.at(static_cast<size_t>(index)); }
    void DefinirAdressesDestinataires(int index, const std::string& texte);
    // Per printed resource, the extra recipients chosen for it (the teachers of each class).
    const TTableRelationRessourcesImpObjet* RelationRessources() const { return FRelationRessources.get(); }
    void DefinirRelationRessources(std::unique_ptr<TTableRelationRessourcesImpObjet> table);
    int NombreGenresAutorises() const;

    // Under "OptionsEMail": each key read only when present.
    virtual void ChargerOptions(const TProprietes& proprietes);
    // Adds the keys (the caller empties the set first).
    virtual void EnregistrerOptions(TProprietes& proprietes) const;

private:
    std::array<TypeTextesMail, 4> FTextes;
    std::array<std::string, 3> FAdresses;
    std::unique_ptr<TTableRelationRessourcesImpObjet> FRelationRessources;
};

// The pictures of one printed resource, in order.
class TListeStream {
public:
    struct TImage {
        std::string ImageCorps;             // the picture of the mail's body (GIF)
        std::string ImageVersionImprimable; // the picture of the printable version
        std::string Nom;                    // its Content-ID and Content-Location
        std::string Legende;                // HTML under the picture, may be empty
    };
    void Ajouter(std::string_view corps, std::string_view imprimable, const std::string& legende, const std::string& nom);
    size_t Nombre() const { return FImages.size(); }
    const TImage& Image(size_t index) const { return FImages.at(index); }
    void Vider() { FImages.clear(); }

private:
    std::vector<TImage> FImages;
};

// One list of pictures per (resource, kind), walked in the order the resources came; found by a binary
// search of their keys, so that the pages of hundreds of resources file in O(log n) each.
class TTableRelationRessourcesStreams {
public:
    // True when the resource got its first picture.
    bool AjouterImage(uint32_t ressource, uint8_t genre, const std::string& legende, const std::string& nom,
                      std::string_view imprimable, std::string_view corps);
    const TListeStream* Chercher(uint32_t ressource, uint8_t genre) const;
    size_t Nombre() const { return FEntrees.size(); }
    void Vider();

    // The walk: Premier, then Suivant while it answers true.
    bool Premier();
    bool Suivant();
    uint32_t RessourceCourante() const { return FEntrees.at(FCurseur).Ressource; }
    uint8_t GenreCourant() const { return FEntrees.at(FCurseur).Genre; }
    const TListeStream& ImagesCourantes() const { return FEntrees.at(FCurseur).Images; }

private:
    struct TEntree {
        uint32_t Ressource;
        uint8_t Genre;
        TListeStream Images;
    };
    static uint64_t Cle(uint32_t ressource, uint8_t genre) { return uint64_t(ressource) << 8 | genre; }
    std::vector<TEntree> FEntrees;
    std::vector<std::pair<uint64_t, size_t>> FIndex; // sorted by key
    size_t FCurseur = 0;
};

// An address as typed, its surrounding blanks taken off.
std::string AdresseRognee(const std::string& texte);
// The print tag of a kind of resource (0 student, 1 teacher, 2 class, 3 guardian), as the mail texts hold it.
std::string TexteBaliseImp(uint8_t sorte);

// The composing of a print's mails: each subclass files its pictures in Images and composes, in
// ComposerCourriers, one mail per resource and chosen recipient kind. A mail leaves as soon as it is ended
// (TerminerCourrier); EnvoyerTout then closes the batch and shows its outcome.
class TGestionnaireEmail {
public:
    explicit TGestionnaireEmail(const TOptionsEmail& options);
    virtual ~TGestionnaireEmail();
    TGestionnaireEmail(const TGestionnaireEmail&) = delete;
    TGestionnaireEmail& operator=(const TGestionnaireEmail&) = delete;

    const TOptionsEmail& Options() const { return FOptions; }
    TEnvoiCourriersImagesHtml& Envoi() { return *FEnvoi; }
    TTableRelationRessourcesStreams Images;

    // The mail being composed, made on first use.
    TCourrierImagesHtml& CourrierCourant();
    bool AvecCourrierCourant() const { return FCourant != nullptr; }
    // The current mail leaves now; the next use starts a new one.
    void TerminerCourrier();
    // 0 direct, 1 copy, 2 blind copy.
    void AjouterDestinataire(const std::string& prenom, const std::string& nom, int liste, const std::string& adresse);
    // The typed addresses (lists split by DecouperAdressesEmail) that the print options' address book holds;
    // any other is dropped.
    void AjouterDestinatairesSaisis();
    void AjouterImages(const TListeStream& images);
    // Subject, the body made HTML, the printable version's name from the title.
    void DefinirTextes(const std::string& objet, const std::string& contenu, const std::string& titre);

    virtual std::string NomFichierVersionImprimable(const std::string& titre) const;
    // A page of a list print as a picture; nothing here.
    virtual void RecevoirPage(int32_t page, std::string_view gif);
    virtual void ComposerCourriers() = 0;
    // Closes the batch; true when every mail left. None composed: says so ("…AucunCourrierEnvoye").
    bool EnvoyerTout();
    size_t NombreComposes() const { return FComposes; }

    // "&", "<", ">" escaped, characters outside US-ASCII as entities, line breaks as "<BR>".
    static std::string TexteEnHtml(const std::string& texte);
    // Line breaks become ";".
    static std::string NormaliserListeAdresses(const std::string& texte);

private:
    const TOptionsEmail& FOptions;
    std::unique_ptr<TEnvoiCourriersImagesHtml> FEnvoi;
    std::unique_ptr<TCourrierImagesHtml> FCourant;
    size_t FComposes = 0;
};

// A title made a file name: cut to 200 characters (then "..."), accents dropped and every character outside
// printable file-safe ASCII replaced by "_", then " - Version Imprimable.mhtml".
std::string NomFichierVersionImprimableDuTitre(const std::string& titre);
// The program's short name and its "X-Mailer" text ("VOK Version 13.0.5.7"), as every batch of mails gives them.
std::string ProduitCourriels();
std::string XMailerCourriels();

// Gives the sending of the mailed course lists to the program (the user's settings, one batch).
void InscrireImpressionEmail();
