/*
 * Turns printed pages into mails with pictures, and loads and saves the options that govern them.
 * Recipients, texts and pictures all go into one current mail, which CourrierCourant creates on
 * first use. TerminerCourrier must therefore come between two mails, or the second one's content
 * piles onto the first. EnvoyerTout ends a mail still open, then closes the batch. The course
 * lists pass through the same manager, by way of a hook that InscrireImpressionEmail fills.
 */
#include "publication/gfx/WinImpressionEmail.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Crochets.h"
#include "framework/base/Version.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "printing/DefinitionsImpression.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/lists/GestionnaireEmailProfCours.h"
#include "publication/WinLettreType.h"

#include <algorithm>

namespace winimpressionemail {

// Indexed by recipient kind. The strings are parts of the stored keys, so renaming or reordering
// them makes options already saved unreadable or attaches them to another kind.
const char* const NomsGenres[4] = {"DestinataireEleve", "DestinataireResponsable", "DestinataireProfesseur",
                                   "DestinataireAutre"};
const char* const NomsAdresses[3] = {"Direct", "EnCopie", "EnCopieCachee"};

// "VOK Version 13.0.5.7", as the support mail says it.
std::string Version()
{
    TypeVersion v{};
    InitialiserVersionDuProgramme(v);
    return NomVersion(v) + " Version " + TexteVersionComplete(v);
}

std::string Produit()
{
    TypeVersion v{};
    InitialiserVersionDuProgramme(v);
    return NomVersion(v);
}

} // namespace winimpressionemail

// ---- TOptionsEmail

TOptionsEmail::TOptionsEmail() = default;

TOptionsEmail::~TOptionsEmail() = default;

void TOptionsEmail::DefinirDestinataires(uint8_t genres)
{
    // With 0x05 allowed, a request for 0x07 keeps 0x05. The filter acts only here, so
    // GenresAutorises has to be set before the choice is.
    Destinataires = genres & GenresAutorises;
}

TypeTextesMail TOptionsEmail::TextesMail(uint8_t genre) const
{
    // Answers a copy; at() throws for a kind above 3.
    return FTextes.at(genre);
}

void TOptionsEmail::DefinirTextesMail(uint8_t genre, const std::string& objet, const std::string& titre,
                                      const std::string& contenu)
{
    // The structure is filled by position: subject, content, title. The parameters come in another
    // order, and as all three are strings a swap would compile unnoticed.
    FTextes.at(genre) = {objet, contenu, titre};
}

void TOptionsEmail::DefinirAdressesDestinataires(int index, const std::string& texte)
{
    // Line breaks are made ";" on entry, so that AjouterDestinatairesSaisis has a single separator
    // to look for.
    FAdresses.at(static_cast<size_t>(index)) = TGestionnaireEmail::NormaliserListeAdresses(texte);
}

void TOptionsEmail::DefinirRelationRessources(std::unique_ptr<TTableRelationRessourcesImpObjet> table)
{
    FRelationRessources = std::move(table);
}

int TOptionsEmail::NombreGenresAutorises() const
{
    int n = 0;
    for (int g = 0; g < 8; ++g)
        n += (GenresAutorises >> g) & 1;
    return n;
}

// A key that is absent leaves the member as it was, so defaults set by the constructor or the
// caller survive a partial set.
void TOptionsEmail::ChargerOptions(const TProprietes& p)
{
    using namespace winimpressionemail;
    if (GenresAutorises == 0)
        return;
    for (int i = 0; i < 3; ++i) {
        const std::string cle = std::string("OptionsEMail.AdressesDestinataires.") + NomsAdresses[i];
        if (p.Existe(cle))
            DefinirAdressesDestinataires(i, p.LireChaine(cle, ""));
    }
    uint8_t destinataires = 0;
    // Goes through DefinirDestinataires rather than the member, so that a stored kind this print
    // does not allow is masked out.
    if (p.LireEnsemble("OptionsEMail.Destinataires", &destinataires, 1))
        DefinirDestinataires(destinataires);
    if (p.Existe("OptionsEMail.Mode"))
        Mode = static_cast<uint8_t>(p.LireEntier("OptionsEMail.Mode", Mode));
    // Pairs each key with the address of its member; the present value also serves as the default
    // of the read.
    for (const auto& [cle, valeur] : {std::pair{"OptionsEMail.TexteImpression", &TexteImpression},
                                      std::pair{"OptionsEMail.ReduireImage", &ReduireImage},
                                      std::pair{"OptionsEMail.AvecVersionImprimable", &AvecVersionImprimable},
                                      std::pair{"OptionsEMail.AvecImageCorpsEMail", &AvecImageCorpsEMail}})
        if (p.Existe(cle))
            *valeur = p.LireBooleen(cle, *valeur);
    for (uint8_t g = 0; g < 4; ++g) {
        // The shift binds tighter than "&", and "==" tighter still than "&", hence the outer
        // parentheses. With 0x05 allowed, only kinds 0 and 2 are read.
        if ((GenresAutorises >> g & 1) == 0)
            continue;
        const std::string racine = std::string("OptionsEMail.") + NomsGenres[g];
        if (p.Existe(racine + ".Objet"))
            FTextes[g].Objet = p.LireChaine(racine + ".Objet", "");
        if (p.Existe(racine + ".Contenu"))
            FTextes[g].Contenu = p.LireChaine(racine + ".Contenu", "");
    }
}

void TOptionsEmail::EnregistrerOptions(TProprietes& p) const
{
    using namespace winimpressionemail;
    if (GenresAutorises == 0)
        return;
    // Each nested set is added before the dotted keys that lie under it; the same order is kept
    // for the addresses and for each recipient kind below.
    p.Ajouter("OptionsEMail", ValeurProprietes(new TProprietes));
    p.Ajouter("OptionsEMail.AdressesDestinataires", ValeurProprietes(new TProprietes));
    for (int i = 0; i < 3; ++i)
        p.Ajouter(std::string("OptionsEMail.AdressesDestinataires.") + NomsAdresses[i], ValeurChaine(FAdresses[size_t(i)]));
    p.AjouterEnsemble("OptionsEMail.Destinataires", &Destinataires, 1);
    p.Ajouter("OptionsEMail.Mode", ValeurEntier(Mode));
    p.Ajouter("OptionsEMail.TexteImpression", ValeurBooleen(TexteImpression));
    p.Ajouter("OptionsEMail.ReduireImage", ValeurBooleen(ReduireImage));
    p.Ajouter("OptionsEMail.AvecVersionImprimable", ValeurBooleen(AvecVersionImprimable));
    p.Ajouter("OptionsEMail.AvecImageCorpsEMail", ValeurBooleen(AvecImageCorpsEMail));
    for (uint8_t g = 0; g < 4; ++g) {
        // Kinds that are not allowed get no key at all, which ChargerOptions later takes as
        // nothing to change.
        if ((GenresAutorises >> g & 1) == 0)
            continue;
        const std::string racine = std::string("OptionsEMail.") + NomsGenres[g];
        p.Ajouter(racine, ValeurProprietes(new TProprietes));
        p.Ajouter(racine + ".Objet", ValeurChaine(FTextes[g].Objet));
        p.Ajouter(racine + ".Contenu", ValeurChaine(FTextes[g].Contenu));
    }
}

// ---- pictures

void TListeStream::Ajouter(std::string_view corps, std::string_view imprimable, const std::string& legende,
                           const std::string& nom)
{
    // The views are copied into owned strings, so the caller's buffers may go after the call. The
    // name precedes the caption here, as in TImage, unlike in the parameters.
    FImages.push_back({std::string(corps), std::string(imprimable), nom, legende});
}

bool TTableRelationRessourcesStreams::AjouterImage(uint32_t ressource, uint8_t genre, const std::string& legende,
                                                   const std::string& nom, std::string_view imprimable,
                                                   std::string_view corps)
{
    // The kind takes the low 8 bits and the resource the bits above: resource 5, kind 2 gives 5 *
    // 256 + 2 = 1282. Keys thus sort by resource, then by kind.
    const uint64_t cle = Cle(ressource, genre);
    auto it = std::lower_bound(FIndex.begin(), FIndex.end(), cle, [](const auto& e, uint64_t c) { return e.first < c; });
    const bool nouvelle = it == FIndex.end() || it->first != cle;
    if (nouvelle) {
        // The size read before the push_back is the position the new entry is about to take.
        // Entries are only appended, never moved by the sorted index, so stored positions hold
        // until Vider.
        it = FIndex.insert(it, {cle, FEntrees.size()});
        FEntrees.push_back({ressource, genre, {}});
    }
    // Ajouter takes the body picture first, whereas this method receives the printable one first;
    // both are string views, so a mix-up would not show when compiling.
    FEntrees[it->second].Images.Ajouter(corps, imprimable, legende, nom);
    return nouvelle;
}

const TListeStream* TTableRelationRessourcesStreams::Chercher(uint32_t ressource, uint8_t genre) const
{
    const uint64_t cle = Cle(ressource, genre);
    const auto it =
        std::lower_bound(FIndex.begin(), FIndex.end(), cle, [](const auto& e, uint64_t c) { return e.first < c; });
    // The pointer looks into FEntrees: adding a picture for a new resource, or Vider, may leave it
    // dangling.
    return it == FIndex.end() || it->first != cle ? nullptr : &FEntrees[it->second].Images;
}

void TTableRelationRessourcesStreams::Vider()
{
    FEntrees.clear();
    FIndex.clear();
    FCurseur = 0;
}

bool TTableRelationRessourcesStreams::Premier()
{
    FCurseur = 0;
    // On an empty table the current-entry accessors throw, so this answer must be checked before
    // they are used.
    return !FEntrees.empty();
}

bool TTableRelationRessourcesStreams::Suivant()
{
    // With two entries the cursor goes 0 to 1 (true), then 1 to 2 (false). It then stands past the
    // end, where the accessors throw until Premier is called again.
    return ++FCurseur < FEntrees.size();
}

// ---- TGestionnaireEmail

TGestionnaireEmail::TGestionnaireEmail(const TOptionsEmail& options)
    : FOptions(options),
      FEnvoi(std::make_unique<TEnvoiCourriersImagesHtml>(winimpressionemail::Produit(), winimpressionemail::Version()))
{
    // The batch takes the two flags once, here, while AjouterImages reads them again from the
    // options, which are held by reference. The options must outlive the manager and keep these
    // flags unchanged during the batch.
    FEnvoi->AvecVersionImprimable = options.AvecVersionImprimable;
    FEnvoi->AvecImagesCorps = options.AvecImageCorpsEMail;
}

TGestionnaireEmail::~TGestionnaireEmail() = default;

TCourrierImagesHtml& TGestionnaireEmail::CourrierCourant()
{
    if (!FCourant) {
        std::unique_ptr<TCourrierHtml> courrier = FEnvoi->FabriquerCourrier();
        // The batch hands out its mails under the base type. The cast relies on this batch making
        // picture mails, and release() passes ownership on so that there is one owner.
        FCourant.reset(static_cast<TCourrierImagesHtml*>(courrier.release()));
    }
    return *FCourant;
}

void TGestionnaireEmail::TerminerCourrier()
{
    // Lets EnvoyerTout call this even when the last mail has already been ended, without counting
    // an empty one.
    if (!FCourant)
        return;
    ++FComposes;
    // Ownership passes to the batch, so a reference obtained earlier from CourrierCourant must not
    // be used after this. The count above is of mails ended, whatever the outcome of their
    // sending.
    FEnvoi->Expedier(std::move(FCourant));
}

void TGestionnaireEmail::AjouterDestinataire(const std::string& prenom, const std::string& nom, int liste,
                                             const std::string& adresse)
{
    CourrierCourant().Adresses.at(static_cast<size_t>(liste))
        .push_back(FormerAdresse(prenom, nom, AdresseRognee(adresse)));
}

void TGestionnaireEmail::AjouterDestinatairesSaisis()
{
    const TTableEmailDestinataires& carnet = DefinitionsImpression().OptionsCommunes().Destinataires;
    for (int liste = 0; liste < 3; ++liste) {
        // Piece by piece: one that is not an address is dropped alone, the others of its list still go.
        const std::string& texte = FOptions.AdressesDestinataires(liste);
        // "a;b" gives the pieces 0 to 1 and 2 to 3, then the start becomes 4 and the loop ends.
        // Without a further ";", min() turns npos into the text's length, which closes the last
        // piece.
        for (size_t debut = 0; debut <= texte.size();) {
            const size_t fin = std::min(texte.find(';', debut), texte.size());
            std::vector<std::string> adresses;
            if (DecouperAdressesEmail(texte.substr(debut, fin - debut), adresses))
                for (const std::string& adresse : adresses) {
                    if (!carnet.Existe(adresse))
                        continue;
                    // The address book knows one full name per address, so it is passed as the
                    // name, with an empty first name.
                    std::string nom;
                    carnet.NomDeAdresse(adresse, nom);
                    AjouterDestinataire("", nom, liste, adresse);
                }
            debut = fin + 1;
        }
    }
    // A mail of typed addresses is composed even when none was kept: it fails when sent.
    CourrierCourant();
}

void TGestionnaireEmail::AjouterImages(const TListeStream& images)
{
    TCourrierImagesHtml& c = CourrierCourant();
    for (size_t i = 0; i < images.Nombre(); ++i) {
        const TListeStream::TImage& image = images.Image(i);
        // The two formats are independent and a mail may take both; ReduireImage applies to the
        // body picture alone.
        if (FOptions.AvecImageCorpsEMail)
            c.AjouterImageCorps(image.ImageCorps, "image/gif", FOptions.ReduireImage, image.Legende, "", image.Nom,
                                "base64");
        if (FOptions.AvecVersionImprimable)
            c.AjouterImageVersionImprimable(image.ImageVersionImprimable, "image/gif", false, image.Legende, "",
                                            image.Nom, "base64");
    }
}

void TGestionnaireEmail::DefinirTextes(const std::string& objet, const std::string& contenu, const std::string& titre)
{
    TCourrierImagesHtml& c = CourrierCourant();
    c.Objet = objet;
    // The content is plain text here and gets escaped; text that is already HTML must be assigned
    // directly, as EnvoyerMessagesListes does.
    c.IntroductionHtml = TexteEnHtml(contenu);
    c.NomVersionImprimable = NomFichierVersionImprimable(titre);
}

std::string TGestionnaireEmail::NomFichierVersionImprimable(const std::string& titre) const
{
    return NomFichierVersionImprimableDuTitre(titre);
}

void TGestionnaireEmail::RecevoirPage(int32_t, std::string_view) {}

bool TGestionnaireEmail::EnvoyerTout()
{
    // A mail still open has to join the batch before it is closed.
    TerminerCourrier();
    return FEnvoi->Terminer("WinImpressionEmail_RS_AucunCourrierEnvoye");
}

std::string TGestionnaireEmail::TexteEnHtml(const std::string& texte)
{
    // Escaping comes before the line breaks are replaced; the other way round, the "<BR>" added
    // below would be escaped too and show as text.
    std::string html = TFragmentHtml::TexteEnHtml(nullptr, texte, CodePageUsAscii);
    std::string r;
    r.reserve(html.size());
    for (size_t i = 0; i < html.size(); ++i) {
        // On the last character compare() sees only that one, so a final "\r" does not match and
        // is copied as it is.
        if (html.compare(i, 2, "\r\n") == 0) {
            r += "<BR>";
            ++i;
        } else {
            r += html[i];
        }
    }
    return r;
}

std::string TGestionnaireEmail::NormaliserListeAdresses(const std::string& texte)
{
    std::string r;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte.compare(i, 2, "\r\n") == 0) {
            r += ';';
            // Skips the "\n" of the pair: "a\r\nb" gives "a;b", with one separator.
            ++i;
        } else {
            r += texte[i];
        }
    }
    return r;
}

std::string ProduitCourriels() { return winimpressionemail::Produit(); }
std::string XMailerCourriels() { return winimpressionemail::Version(); }

std::string NomFichierVersionImprimableDuTitre(const std::string& titre)
{
    std::string nom;
    // An empty title leaves the translated label and the extension alone, without a leading dash.
    if (!titre.empty()) {
        // Accents dropped first, so that "Dupré" stays readable; anything left that a file name cannot hold
        // safely (a separator, a quote, a control or non-ASCII character) becomes "_".
        std::string ascii = NomDeFichierDuTitre(titre);
        // A title of 250 characters becomes 200 plus "...", 203 in all, before the dash, label and
        // extension are added. Cutting after the conversion to ASCII cannot split a multi-byte
        // character.
        if (ascii.size() > 200)
            ascii = ascii.substr(0, 200) + "...";
        nom = ascii + " - ";
    }
    return nom + TraduireCle("WinImpressionEmail_RS_VersionImprimable") + ".mhtml";
}

// ---- the course lists

namespace winimpressionemail {

// The teachers' course lists: each message a mail of the batch, sent as composed.
size_t EnvoyerMessagesListes(const std::vector<TMessageEmail>& messages)
{
    TOptionsEmail options;
    // Has to come before front(), which is undefined on an empty vector.
    if (messages.empty())
        return 0;
    options.AvecImageCorpsEMail = messages.front().ImagesDansCorps;
    options.AvecVersionImprimable = messages.front().AvecVersionImprimable;
    // The format flags are the print's, one for its whole batch; the pictures keep their own names.
    struct TGestionnaireListes : TGestionnaireEmail {
        using TGestionnaireEmail::TGestionnaireEmail;
        // Defined only because the base leaves it pure; the loop below does the composing.
        void ComposerCourriers() override {}
    } gestionnaire(options);
    for (const TMessageEmail& m : messages) {
        for (const TDestinataireEmail& d : m.Destinataires)
            gestionnaire.AjouterDestinataire(d.Prenom, d.Nom, d.Sorte, d.Adresse);
        // Creates the mail even for a message without recipients. The reference stays good until
        // TerminerCourrier, since AjouterImages works on this same mail.
        TCourrierImagesHtml& c = gestionnaire.CourrierCourant();
        TListeStream images;
        for (const TImageEmail& image : m.Images) {
            const std::string octets(image.Octets.begin(), image.Octets.end());
            // A message brings one picture for both uses, so the same bytes serve the body and the
            // printable version.
            images.Ajouter(octets, octets, "", image.Nom);
        }
        gestionnaire.AjouterImages(images);
        c.Objet = m.Objet;
        c.IntroductionHtml = m.Corps;
        c.NomVersionImprimable = gestionnaire.NomFichierVersionImprimable(m.NomVersionImprimable);
        gestionnaire.TerminerCourrier();
    }
    gestionnaire.EnvoyerTout();
    // Counts the mails sent, not those composed, and is read once the batch is closed.
    return gestionnaire.Envoi().NombreEnvoyes;
}

} // namespace winimpressionemail

void InscrireImpressionEmail()
{
    VOK_UNITE_INSCRITE();
    CrochetsDEmailListes().EnvoyerMessages = winimpressionemail::EnvoyerMessagesListes;
}

std::string AdresseRognee(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos)
        return {};
    // For "  a b " the bounds are 2 and 4, so the length is 4 - 2 + 1 = 3 and "a b" remains, its
    // inner blank kept. The second search cannot fail, as a non-blank character was found.
    return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

std::string TexteBaliseImp(uint8_t sorte)
{
    std::string texte;
    TBaliseImp::Balise(sorte, texte);
    return texte;
}
