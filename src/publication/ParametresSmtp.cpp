/*
 * Loads, stores and completes the user's mail settings, then turns them into the server
 * description that the support mail sends with. Reading tries the program's own registry key, then
 * the older one, then the defaults, and a source counts only if it reads whole. Settings found in
 * the older key, or with a scrambled password in the own key, are written back through the one
 * writer, which seals the password. The hook installed at the end runs this chain at each request,
 * asks the user when values are missing and gives nothing if they still are.
 */
#include "publication/ParametresSmtp.h"

#include "datafile/WinEnvoiBaseAssistance.h"
#include "framework/base/Exception.h"
#include "framework/files/Codage.h"
#include "platform/RegistryStore.h"
#include "platform/SecretsScelles.h"

#include <charconv>
#include <optional>

namespace parametressmtp {

// A source fails as soon as one of its values cannot be read.
struct ValeursCle {
    // A reference and a view: the store and the key text must outlive this reader.
    const RegistryStore& Magasin;
    std::string_view Cle;
    // Stays true once set, so a source can read all its values in a row and test it once at the
    // end.
    bool Echec = false;

    // An absent text reads as empty and does not set Echec, unlike a number or a boolean.
    std::string Chaine(std::string_view nom) { return Magasin.ReadString(Cle, nom).value_or(""); }
    uint16_t Entier(std::string_view nom)
    {
        const std::optional<std::string> texte = Magasin.ReadString(Cle, nom);
        unsigned valeur = 0;
        const char* fin = texte ? texte->data() + texte->size() : nullptr;
        // The whole text must be digits: "587" gives 587, while "25a" stops before the end and
        // fails. "70000" is read but exceeds the 16 bits of a port.
        if (!texte || texte->empty() || std::from_chars(texte->data(), fin, valeur).ptr != fin || valeur > 0xFFFF) {
            Echec = true;
            return 0;
        }
        return static_cast<uint16_t>(valeur);
    }
    bool Booleen(std::string_view nom)
    {
        const std::optional<std::string> texte = Magasin.ReadString(Cle, nom);
        // An absent value differs from both texts, so it fails just as "true" or an empty text
        // does.
        if (texte != "0" && texte != "1")
            Echec = true;
        return texte == "1";
    }
};

// The program's own key; `ancienneForme` tells a password still in the scrambler's form.
bool LireParametresSmtpRegistre(const RegistryStore& magasin, TypeParametresSmtp& p, bool& ancienneForme)
{
    if (!magasin.KeyExists(CleParametresSmtp))
        return false;
    ValeursCle v{magasin, CleParametresSmtp};
    p.NomServeur = v.Chaine("NomServeur");
    p.PortIpServeur = v.Entier("PortIpServeur");
    p.NomExpediteur = v.Chaine("NomExpediteur");
    p.AdresseExpediteur = v.Chaine("AdresseExpediteur");
    p.AdresseReponse = v.Chaine("AdresseReponse");
    p.UtiliserProxy = v.Booleen("UtiliserProxy");
    p.NomProxy = v.Chaine("NomProxy");
    p.PortIpProxy = v.Entier("PortIpProxy");
    p.AvecAuthentification = v.Booleen("AvecAuthentification");
    p.Identifiant = v.Chaine("Identifiant");
    const std::optional<std::vector<uint8_t>> motDePasse = magasin.ReadBinary(CleParametresSmtp, "MotDePasse");
    // Tested before the password is decoded. An absent password value fails the source, whereas
    // one present with no bytes goes on as the scrambler's empty form.
    if (v.Echec || !motDePasse)
        return false;
    // The scrambler's form (16 bytes, none for an empty password) is shorter than any seal.
    ancienneForme = motDePasse->size() < TailleMinimaleScelle();
    if (ancienneForme) {
        // Any other length below that of a seal is neither form, so the source is refused before
        // decoding.
        if (!motDePasse->empty() && motDePasse->size() != 4 + static_cast<size_t>(TCustomCodage::TailleCode()))
            return false;
        p.MotDePasse = TMotDePasse::Decoder(std::string(motDePasse->begin(), motDePasse->end()));
        return true;
    }
    // A seal that does not open fails the whole source; the caller then empties the record and
    // goes on to the older key.
    std::optional<std::string> clair = OuvrirSecret(*motDePasse);
    if (!clair)
        return false;
    p.MotDePasse = std::move(*clair);
    return true;
}

bool LireAnciensParametresSmtp(const RegistryStore& magasin, TypeParametresSmtp& p)
{
    if (!magasin.KeyExists(CleAnciensParametresSmtp))
        return false;
    ValeursCle v{magasin, CleAnciensParametresSmtp};
    p.NomServeur = v.Chaine("SMTP");
    p.PortIpServeur = v.Entier("PortSMTP");
    p.NomExpediteur = v.Chaine("Name");
    p.AdresseExpediteur = v.Chaine("Email");
    p.AdresseReponse = v.Chaine("ReplyTo");
    p.UtiliserProxy = v.Booleen("UtiliserProxy");
    p.NomProxy = v.Chaine("ServeurProxy");
    p.PortIpProxy = v.Entier("PortProxy");
    p.AvecAuthentification = v.Booleen("UtiliserAuthentificationSMTP");
    p.Identifiant = v.Chaine("StockageRegistreParametresSmtp");
    const std::string hexa = v.Chaine("MotDePasseSMTP");
    // The digits are checked first because the conversion below does not report a bad one. An
    // empty password text passes.
    if (v.Echec || !EstChaineHexa(hexa))
        return false;
    p.MotDePasse = TMotDePasse::Decoder(HexaVersChaine(hexa));
    return true;
}

TypeParametresSmtp Vide()
{
    // Both ports are set to 0 explicitly, so a source starts from no port rather than from
    // whatever the type begins with.
    TypeParametresSmtp p;
    p.PortIpServeur = 0;
    p.PortIpProxy = 0;
    return p;
}

} // namespace parametressmtp

bool EstChaineHexa(std::string_view texte)
{
    if (texte.size() % 2 != 0)
        return false;
    for (const char c : texte)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

std::string HexaVersChaine(std::string_view texte)
{
    std::string octets;
    // Two digits per byte: "4A6F" gives 0x4A then 0x6F, the text "Jo". The bound keeps the pair
    // inside the text, so an unpaired last digit would be ignored.
    for (size_t i = 0; i + 1 < texte.size(); i += 2) {
        unsigned valeur = 0;
        std::from_chars(texte.data() + i, texte.data() + i + 2, valeur, 16);
        octets += static_cast<char>(valeur);
    }
    return octets;
}

void LireParametresSmtp(TypeParametresSmtp& parametres)
{
    using namespace parametressmtp;
    const RegistryStore magasin = RegistryStore::User();
    bool ancienneForme = false;
    // A source whose reading raises (the scrambler's key missing) fails like one whose value is missing.
    const auto lire = [&](const auto& source) {
        // Emptied before each source, so values read by one that failed halfway cannot mix with
        // those of the next.
        parametres = Vide();
        try {
            return source();
        } catch (const Exception&) {
            return false;
        }
    };
    if (lire([&] { return LireParametresSmtpRegistre(magasin, parametres, ancienneForme); })) {
        if (ancienneForme)
            EcrireParametresSmtp(parametres);
        return;
    }
    if (lire([&] { return LireAnciensParametresSmtp(magasin, parametres); })) {
        // Taken into the own key at once, its password sealed: the scrambled form is not read again.
        EcrireParametresSmtp(parametres);
        return;
    }
    parametres = ParametresSmtpParDefaut();
}

bool EcrireParametresSmtp(const TypeParametresSmtp& p)
{
    // Sealed first: without a seal nothing is written, so the password never lands in clear.
    const std::optional<std::vector<uint8_t>> scelle = ScellerSecret(p.MotDePasse);
    if (!scelle)
        return false;
    const auto booleen = [](bool b) { return std::string(b ? "1" : "0"); };
    RegistryStore magasin = RegistryStore::User();
    // Numbers and booleans are written in the exact forms that ValeursCle accepts. The password
    // comes last, and && skips it when the texts could not be written.
    return magasin.WriteStrings(CleParametresSmtp, {{"NomServeur", p.NomServeur},
                                                    {"PortIpServeur", std::to_string(p.PortIpServeur)},
                                                    {"NomExpediteur", p.NomExpediteur},
                                                    {"AdresseExpediteur", p.AdresseExpediteur},
                                                    {"AdresseReponse", p.AdresseReponse},
                                                    {"UtiliserProxy", booleen(p.UtiliserProxy)},
                                                    {"NomProxy", p.NomProxy},
                                                    {"PortIpProxy", std::to_string(p.PortIpProxy)},
                                                    {"AvecAuthentification", booleen(p.AvecAuthentification)},
                                                    {"Identifiant", p.Identifiant}}) &&
           magasin.WriteBinary(CleParametresSmtp, "MotDePasse", *scelle);
}

CrochetsParametresSmtp& CrochetsDesParametresSmtp()
{
    // Built at the first call, so the hook can be set from any unit whatever the order of static
    // initialisation.
    static CrochetsParametresSmtp crochets;
    return crochets;
}

bool TDemandeParametresSmtp::Demander(TypeParametresSmtp& parametres)
{
    const auto& demander = CrochetsDesParametresSmtp().Demander;
    // The window works on a copy: if the user cancels, or no window is installed, the caller's
    // record stays as it was.
    TypeParametresSmtp copie = parametres;
    if (!demander || !demander(copie))
        return false;
    parametres = std::move(copie);
    return true;
}

void VerifierParametresSmtp(TypeParametresSmtp& parametres)
{
    LireParametresSmtp(parametres);
    // The settings are stored only after validation. A cancelled window leaves the incomplete ones
    // in the record, hence the caller's second test.
    if (ParametresSmtpIncomplets(parametres) && TDemandeParametresSmtp::Demander(parametres))
        EcrireParametresSmtp(parametres);
}

TServeurSmtp ServeurSmtpDesParametres(const TypeParametresSmtp& p)
{
    TServeurSmtp s;
    s.Hote = p.NomServeur;
    s.Port = p.PortIpServeur;
    s.NomExpediteur = p.NomExpediteur;
    s.AdresseExpediteur = p.AdresseExpediteur;
    // Port 465 with a login gives SslDirect true and StartTls false; port 587 with a login gives
    // the reverse. Without a login, StartTls, user and password keep the initial values of
    // TServeurSmtp.
    s.SslDirect = p.PortIpServeur == 465;
    if (p.AvecAuthentification) {
        s.StartTls = !s.SslDirect;
        s.Utilisateur = p.Identifiant;
        s.MotDePasse = p.MotDePasse;
    }
    return s;
}

void InscrireParametresSmtp()
{
    VOK_UNITE_INSCRITE();
    // Captures nothing and reads the registry again at each call, so changed settings apply to the
    // next mail without registering again.
    CrochetsDeLEnvoiBaseAssistance().ReglagesSmtp = []() -> std::optional<TServeurSmtp> {
        TypeParametresSmtp p;
        VerifierParametresSmtp(p);
        if (ParametresSmtpIncomplets(p))
            return std::nullopt;
        return ServeurSmtpDesParametres(p);
    };
}
