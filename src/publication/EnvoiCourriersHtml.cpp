/*
 * Sends mails one after another through a single SMTP client and reports the outcome in a message
 * box. Expedier opens the connection for the first mail, hands each mail's text to the client,
 * frees the mail and counts the result; Terminer closes, reports and makes the object ready for
 * another batch. EnvoyerTout runs both over the mails held. A refused connection is remembered in
 * FEtat, so the rest of that batch is dropped without asking the user again.
 */
#include "publication/EnvoiCourriersHtml.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "platform/TexteAscii.h"
#include "publication/ClientSmtp.h"
#include "publication/ParametresSmtp.h"

#include <unistd.h>

#include <set>

namespace envoicourriershtml {

// The last byte is kept out of the call and stays zero, since a truncated host name may come back
// without its terminator.
std::string NomHote()
{
    char nom[256] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0')
        return "localhost";
    return nom;
}

// Two spellings of an address that differ only by ASCII case count as equal, so a set keeps the
// first one inserted.
struct SansCasse {
    bool operator()(const std::string& a, const std::string& b) const { return MinusculesAscii(a) < MinusculesAscii(b); }
};

void Informer(const std::string& texte, bool echec)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, echec ? GenreMessage::Alerte : 3);
}

} // namespace envoicourriershtml

TEnvoiCourriersHtml::TEnvoiCourriersHtml(const std::string& produit, const std::string& xMailer)
    : Horodatage(FormatDateTime("yyyymmddhhnnss", Now())),
      XMailer(xMailer),
      SuffixeIdentifiant("." + produit + "@" + envoicourriershtml::NomHote())
{
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::CreerCourrier(const std::string& frontiere)
{
    return std::make_unique<TCourrierHtml>(frontiere);
}

void TEnvoiCourriersHtml::PreparerCourrier(TCourrierHtml& courrier)
{
    // Dated here and not at creation, because a held mail may wait long before it leaves.
    courrier.DateEnvoi = Now();
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::FabriquerCourrier()
{
    // FRang is not reset between batches, so boundaries and Message-Ids differ for the life of the
    // object. The time has a fixed width of 14 digits: created on 5 January 2027 at 09:03:00, the
    // object gives its third mail "202701050903002".
    const std::string suffixe = Horodatage + std::to_string(FRang++);
    std::unique_ptr<TCourrierHtml> courrier = CreerCourrier("NouvelleSection" + suffixe);
    courrier->XMailer = XMailer;
    courrier->IdentifiantMessage = suffixe + SuffixeIdentifiant;
    return courrier;
}

TCourrierHtml* TEnvoiCourriersHtml::NouveauCourrier()
{
    // The pointer returned stays good while the vector grows, since the mail itself is on the
    // heap, but EnvoyerTout ends its life.
    Courriers.push_back(FabriquerCourrier());
    return Courriers.back().get();
}

bool TEnvoiCourriersHtml::EnvoyerTout()
{
    // The list is emptied before the first sending, and each mail is freed as its turn passes
    // instead of at the end.
    std::vector<std::unique_ptr<TCourrierHtml>> courriers = std::move(Courriers);
    Courriers.clear();
    for (std::unique_ptr<TCourrierHtml>& c : courriers)
        Expedier(std::move(c));
    return Terminer();
}

bool TEnvoiCourriersHtml::Ouvrir()
{
    if (FEtat == EtatConnexion::Fermee) {
        // Refused is set before the attempt, so each early return below leaves it in place and the
        // next mails of the batch fail at once, with no second window or message. Terminer sets it
        // back to closed.
        FEtat = EtatConnexion::Refusee;
        TypeParametresSmtp parametres;
        VerifierParametresSmtp(parametres);
        // Settings still incomplete: the user cancelled their window, nothing more is said.
        if (ParametresSmtpIncomplets(parametres))
            return false;
        FClient = std::make_unique<TClientSmtp>();
        FClient->AppliquerParametres(parametres);
        if (const std::unique_ptr<TErreur> erreur = FClient->Connecter()) {
            envoicourriershtml::Informer(erreur->Message, true);
            FClient.reset();
            return false;
        }
        FEtat = EtatConnexion::Ouverte;
    }
    return FEtat == EtatConnexion::Ouverte;
}

void TEnvoiCourriersHtml::Expedier(std::unique_ptr<TCourrierHtml> courrier)
{
    // The results of the previous batch stay readable until this point. The count also takes in
    // mails dropped for want of a connection, which lets Terminer tell a refused batch from an
    // empty one.
    if (FExpedies++ == 0) {
        NombreEnvoyes = 0;
        NombreEchecs = 0;
        DestinatairesEnEchec.clear();
    }
    if (!Ouvrir())
        return;
    // The order matters: the date and the pages must be in place before the client receives the
    // text.
    PreparerCourrier(*courrier);
    courrier->PreparerClient(*FClient);
    // The mail's pictures are in the client's text now: the mail itself goes before it is sent.
    courrier.reset();
    // A failure does not stop the batch; all recipients of the mail are noted as failed.
    if (const std::unique_ptr<TErreur> erreur = FClient->Envoyer()) {
        ++NombreEchecs;
        FEchecs.insert(FEchecs.end(), FClient->Destinataires.begin(), FClient->Destinataires.end());
        FDetail += "\r\n" + erreur->Message;
    } else {
        ++NombreEnvoyes;
    }
    // Swapping with an empty string gives the memory back, where clear() could keep the capacity
    // of a large mail.
    std::string().swap(FClient->Texte);
}

bool TEnvoiCourriersHtml::Terminer(const char* cleAucun)
{
    using namespace envoicourriershtml;
    // The batch's state is copied out and reset before the returns below, so each of them leaves
    // the object ready for a new batch.
    const size_t total = FExpedies;
    const EtatConnexion etat = FEtat;
    std::set<std::string, SansCasse> echecs(FEchecs.begin(), FEchecs.end());
    DestinatairesEnEchec.assign(echecs.begin(), echecs.end());
    const std::string detail = TraduireCle("EnvoiCourriersHtml_RS_Detail") + FDetail;
    std::unique_ptr<TClientSmtp> client = std::move(FClient);
    FExpedies = 0;
    FEtat = EtatConnexion::Fermee;
    FEchecs.clear();
    FDetail.clear();
    const bool reussi = etat == EtatConnexion::Ouverte && NombreEchecs == 0;
    if (total == 0) {
        NombreEnvoyes = 0;
        NombreEchecs = 0;
        Informer(TraduireCle(cleAucun != nullptr ? cleAucun : "EnvoiCourriersHtml_RS_AucunCourrier"), false);
        return false;
    }
    // The user has already seen the connection error or cancelled the settings, so no summary
    // follows; `client` is null here.
    if (etat != EtatConnexion::Ouverte)
        return false;
    // A failed disconnection is shown after the summary but does not change the result, which was
    // fixed above.
    const std::unique_ptr<TErreur> deconnexion = client->Deconnecter();
    Informer(BilanEnvoiCourriers(total, NombreEchecs, DestinatairesEnEchec, detail), NombreEchecs > 0);
    if (deconnexion)
        Informer(deconnexion->Message, true);
    return reussi;
}

// The detail and recipients are used only when something failed. With 5 mails and 1 failure, the
// text says 4 of 5 were sent, then 1 of 5 rejected. Terminer deals with a total of zero before
// coming here.
std::string BilanEnvoiCourriers(size_t total, size_t echecs, const std::vector<std::string>& destinataires,
                                const std::string& detail)
{
    const int q = static_cast<int>(total);
    const int f = static_cast<int>(echecs);
    if (f == 0)
        return q == 1 ? TraduireCle("EnvoiCourriersHtml_RS_CourrierSeulEnvoye")
                      : TraduireCleFormat("EnvoiCourriersHtml_RS_TousCourriersEnvoyes_D", {q});
    std::string r;
    if (f == q) {
        r = q == 1 ? TraduireCle("EnvoiCourriersHtml_RS_CourrierSeulRejete")
                   : TraduireCleFormat("EnvoiCourriersHtml_RS_TousCourriersRejetes_D", {q});
    } else {
        r = q - f == 1 ? TraduireCleFormat("EnvoiCourriersHtml_RS_UnCourrierEnvoye_D", {q})
                       : TraduireCleFormat("EnvoiCourriersHtml_RS_CourriersEnvoyes_DD", {q - f, q});
        r += "\r\n" + (f == 1 ? TraduireCleFormat("EnvoiCourriersHtml_RS_UnCourrierRejete_D", {q})
                              : TraduireCleFormat("EnvoiCourriersHtml_RS_CourriersRejetes_DD", {f, q}));
    }
    if (destinataires.size() == 1) {
        r += "\r\n" + TraduireCleFormat("EnvoiCourriersHtml_RS_EchecUnDestinataire_S", {destinataires[0]});
    } else {
        r += "\r\n" + TraduireCle("EnvoiCourriersHtml_RS_EchecPlusieursDestinataires");
        for (const std::string& d : destinataires)
            r += "\r\n\t" + d;
    }
    return r + "\r\n" + detail;
}

// The two switches are read when the mail is created; changing them later affects only the mails
// made afterwards.
std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtml::CreerCourrier(const std::string& frontiere)
{
    return std::make_unique<TCourrierImagesHtml>(frontiere, AvecImagesCorps, AvecVersionImprimable);
}

void TEnvoiCourriersImagesHtml::PreparerCourrier(TCourrierHtml& courrier)
{
    // The pages are built here, once the caller has added everything, so the caller must not call
    // Finaliser itself.
    if (auto* images = dynamic_cast<TCourrierImagesHtml*>(&courrier))
        images->Finaliser();
    TEnvoiCourriersHtml::PreparerCourrier(courrier);
}
