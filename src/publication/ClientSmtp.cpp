/*
 * Carries out one mail's SMTP conversation step by step through a single session object, turning
 * each failure into an error that carries a text for the user. The settings must be applied first,
 * because they give the session its server and the client its sender. Connecter then opens the
 * connection, and Envoyer may be called repeatedly on it, with a flag recording when a reset must
 * come before the next message. Envoyer also filters the recipient list, with the user's
 * confirmation, before the server hears of the message.
 */
#include "publication/ClientSmtp.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "platform/ReglagesSecurite.h"
#include "publication/ParametresSmtp.h"
#include "platform/TexteAscii.h"

#include <algorithm>

namespace clientsmtp {

// Tab, CR, LF and DEL all count as control characters; bytes from 0x80 up do not, so UTF-8
// accented names pass.
bool AvecCaractereDeControle(const std::string& texte)
{
    return std::any_of(texte.begin(), texte.end(), [](char c) {
        // Where char is signed, an accented byte such as 0xE9 would be negative and pass for a
        // control character without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// What went wrong without a reply of the server, in the user's words.
std::string TexteSansReponse(const TSessionSmtp& session)
{
    // The specific causes are tested first; a code that fits none of them is shown as a number, so
    // that it can still be looked up.
    const int code = session.CodeErreur();
    if (TSessionSmtp::EstDelaiDepasse(code))
        return TraduireCleFormat("ClientSmtpDelaiDepasse_D", {static_cast<int>(session.Serveur().DelaiSecondes)});
    if (TSessionSmtp::EstTlsAbsent(code))
        return TraduireCle("ClientSmtpConnexionChiffreeAbsente");
    if (TSessionSmtp::EstCertificatRefuse(code))
        return TraduireCle("ClientSmtpCertificatRefuse");
    if (TSessionSmtp::EstConnexionImpossible(code))
        return TraduireCle("ClientSmtpServeurInjoignable");
    return TraduireCleFormat("ClientSmtpEchecCommunication_D", {code});
}

} // namespace clientsmtp

TClientSmtp::TClientSmtp() : FSession(TServeurSmtp{}) {}

TClientSmtp::~TClientSmtp() = default;

void TClientSmtp::AppliquerParametres(const TypeParametresSmtp& parametres)
{
    // The assignment below replaces the whole server record, so the delay and the authorities
    // file, which are kept apart from the user's settings, are saved and put back around it.
    const long delai = FSession.Serveur().DelaiSecondes;
    const std::string autorites = FSession.Serveur().FichierAutorites;
    FSession.Serveur() = ServeurSmtpDesParametres(parametres);
    FSession.Serveur().DelaiSecondes = delai;
    FSession.Serveur().FichierAutorites = autorites;
    FExpediteur = "\"" + parametres.NomExpediteur + "\" <" + parametres.AdresseExpediteur + ">";
    FAdresseReponse = parametres.AdresseReponse;
}

std::string TClientSmtp::MessageDuServeur() const
{
    const int code = FSession.CodeErreur();
    // The library's own diagnosis says more than the reply it came after (a refused STARTTLS follows a
    // good EHLO).
    const bool diagnostic = TSessionSmtp::EstDelaiDepasse(code) || TSessionSmtp::EstTlsAbsent(code) ||
                            TSessionSmtp::EstCertificatRefuse(code);
    // The server's own words win when there are any and the library has no diagnosis of its own.
    // With no reply and a code of 0, nothing went wrong and the text stays empty.
    const std::string texte = !diagnostic && !FSession.DerniereReponse().empty()
                                  ? FSession.DerniereReponse()
                                  : (code != 0 ? clientsmtp::TexteSansReponse(FSession) : std::string());
    return "\r\n" + TraduireCle("ClientSmtp_RS_MessageDuServeur") + "\r\n" + texte;
}

std::unique_ptr<TErreur> TClientSmtp::Erreur(const std::string& message) const
{
    return std::make_unique<TErreur>(message + MessageDuServeur());
}

std::unique_ptr<TErreur> TClientSmtp::Connecter()
{
    // An open connection is reused as it stands, and its reset flag is left alone: a message may
    // already have gone through it.
    if (FSession.Connectee())
        return nullptr;
    if (!FSession.Connecter())
        return Erreur(TraduireCleFormat("ClientSmtp_RS_EchecConnexion_S", {Hote()}));
    ReinitialisationRequise = false;
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::VerifierExpediteur()
{
    if (clientsmtp::AvecCaractereDeControle(FExpediteur) || !FSession.VerifierExpediteur())
        return Erreur(TraduireCleFormat("ClientSmtp_RS_EchecIdentification_S", {FExpediteur}));
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::Envoyer()
{
    const std::string domaine = MinusculesAscii(DomaineInterne());
    const std::string fragment = "@" + domaine + ".";
    if (!domaine.empty() && MinusculesAscii(FExpediteur).find(fragment) != std::string::npos) {
        // Going from last to first keeps the indexes still to visit valid when a recipient is
        // erased. A declined recipient leaves the public list for good, not just for this call.
        for (size_t i = Destinataires.size(); i-- > 0;) {
            if (MinusculesAscii(Destinataires[i]).find(fragment) != std::string::npos)
                continue;
            const int32_t reponse =
                AfficherMessage(true, TraduireCleFormat("ClientSmtp_RS_Confirmation_S", {Destinataires[i], domaine}),
                                TraduireCle("ClientSmtp_RS_TitreConfirmation"), true, 0,
                                BoutonsMessage::OK | BoutonsMessage::Annuler, GenreMessage::Alerte);
            if (reponse == ResultatMessage::Annuler)
                Destinataires.erase(Destinataires.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Tested after the confirmations, since the user may have declined every recipient.
    if (Destinataires.empty())
        return std::make_unique<TErreur>(TraduireCle("ClientSmtp_RS_AucunDestinataire"));
    // Nothing that could end a command or start a header reaches the server.
    const auto refusee = [](const std::string& texte) {
        // The control characters are looked for in the whole text, display name included, while
        // the address test sees only the bare address.
        return clientsmtp::AvecCaractereDeControle(texte) || !EstAdresseSimple(AdresseNue(texte));
    };
    // These refusals are built without the server's text, because nothing has been asked of the
    // server for this message yet.
    if (refusee(FExpediteur))
        return std::make_unique<TErreur>(TraduireCleFormat("ClientSmtp_RS_EchecEnvoiUnDestinataire_S", {FExpediteur}));
    for (const std::string& d : Destinataires)
        if (refusee(d))
            return std::make_unique<TErreur>(TraduireCleFormat("ClientSmtp_RS_EchecEnvoiUnDestinataire_S", {d}));
    // If the reset fails, the message is not attempted and the flag stays set, so the next call
    // tries the reset again.
    if (ReinitialisationRequise)
        if (std::unique_ptr<TErreur> erreur = Reinitialiser())
            return erreur;
    std::vector<std::string> adresses;
    adresses.reserve(Destinataires.size());
    for (const std::string& d : Destinataires)
        adresses.push_back(AdresseNue(d));
    const bool envoye = FSession.Envoyer(adresses, Texte);
    // Set even when the sending failed, because a refused message can leave a transaction half
    // open on the server.
    ReinitialisationRequise = true;
    if (envoye)
        return nullptr;
    if (Destinataires.size() == 1)
        return Erreur(TraduireCleFormat("ClientSmtp_RS_EchecEnvoiUnDestinataire_S", {Destinataires[0]}));
    std::string liste = TraduireCle("ClientSmtp_RS_EchecEnvoiPlusieursDestinataires");
    for (const std::string& d : Destinataires)
        liste += "\r\n\t" + d;
    return Erreur(liste);
}

std::unique_ptr<TErreur> TClientSmtp::Reinitialiser()
{
    const bool fait = FSession.Reinitialiser();
    // Cleared only by a reset that succeeded.
    ReinitialisationRequise = !fait;
    if (!fait)
        return Erreur(TraduireCleFormat("ClientSmtp_RS_EchecReinitialisation_S", {Hote()}));
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::Deconnecter()
{
    // The library says nothing of a QUIT that goes wrong: the connection is closed all the same.
    FSession.Deconnecter();
    return nullptr;
}

std::unique_ptr<TErreur> TClientSmtp::Tester()
{
    if (std::unique_ptr<TErreur> erreur = Connecter())
        return erreur;
    // The error text is composed here, before the disconnection, so it holds the server's reply to
    // the sender check. The disconnection then happens whatever the check gave, and the sender's
    // error takes precedence over its result.
    std::unique_ptr<TErreur> erreur = VerifierExpediteur();
    std::unique_ptr<TErreur> deconnexion = Deconnecter();
    return erreur ? std::move(erreur) : std::move(deconnexion);
}

std::string DomaineInterne()
{
    const std::map<std::string, std::string> reglages = LireReglagesSecurite("domaine-interne.txt");
    const auto domaine = reglages.find("domaine");
    // A missing key gives the same empty result as an empty value, and Envoyer then asks for no
    // confirmation.
    return domaine == reglages.end() ? std::string() : domaine->second;
}
