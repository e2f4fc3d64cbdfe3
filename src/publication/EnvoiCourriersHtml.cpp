#include "publication/EnvoiCourriersHtml.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/translation/Dictionnaire.h"
#include "platform/TexteAscii.h"
#include "publication/ClientSmtp.h"
#include "publication/ParametresSmtp.h"

#include <unistd.h>

#include <set>

namespace envoicourriershtml {

std::string NomHote()
{
    char nom[256] = {};
    if (::gethostname(nom, sizeof nom - 1) != 0 || nom[0] == '\0')
        return "localhost";
    return nom;
}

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
    courrier.DateEnvoi = Now();
}

std::unique_ptr<TCourrierHtml> TEnvoiCourriersHtml::Fabriquer(size_t rang)
{
    const std::string suffixe = Horodatage + std::to_string(rang);
    std::unique_ptr<TCourrierHtml> courrier = CreerCourrier("NouvelleSection" + suffixe);
    courrier->XMailer = XMailer;
    courrier->IdentifiantMessage = suffixe + SuffixeIdentifiant;
    return courrier;
}

TCourrierHtml* TEnvoiCourriersHtml::NouveauCourrier()
{
    Courriers.push_back(Fabriquer(Courriers.size()));
    return Courriers.back().get();
}

bool TEnvoiCourriersHtml::EnvoyerTout()
{
    std::vector<std::unique_ptr<TCourrierHtml>> courriers = std::move(Courriers);
    Courriers.clear();
    return Envoyer(courriers.size(), [&](size_t rang) { return std::move(courriers[rang]); });
}

bool TEnvoiCourriersHtml::EnvoyerAuFil(size_t nombre, const std::function<void(size_t, TCourrierHtml&)>& remplir)
{
    return Envoyer(nombre, [&](size_t rang) {
        std::unique_ptr<TCourrierHtml> courrier = Fabriquer(rang);
        remplir(rang, *courrier);
        return courrier;
    });
}

bool TEnvoiCourriersHtml::Envoyer(size_t nombre,
                                  const std::function<std::unique_ptr<TCourrierHtml>(size_t rang)>& suivant)
{
    using namespace envoicourriershtml;
    DestinatairesEnEchec.clear();
    NombreEnvoyes = 0;
    NombreEchecs = 0;
    if (nombre == 0) {
        Informer(TraduireCle("EnvoiCourriersHtml_RS_AucunCourrier"), false);
        return false;
    }
    TypeParametresSmtp parametres;
    VerifierParametresSmtp(parametres);
    if (ParametresSmtpIncomplets(parametres))
        return false;
    TClientSmtp client;
    client.AppliquerParametres(parametres);
    if (const std::unique_ptr<TErreur> erreur = client.Connecter()) {
        Informer(erreur->Message, true);
        return false;
    }
    std::set<std::string, SansCasse> echecs;
    std::string detail = TraduireCle("EnvoiCourriersHtml_RS_Detail");
    for (size_t rang = 0; rang < nombre; ++rang) {
        std::unique_ptr<TCourrierHtml> courrier = suivant(rang);
        PreparerCourrier(*courrier);
        courrier->PreparerClient(client);
        // The mail's pictures are in its text now: the mail itself goes before it is sent.
        courrier.reset();
        if (const std::unique_ptr<TErreur> erreur = client.Envoyer()) {
            ++NombreEchecs;
            echecs.insert(client.Destinataires.begin(), client.Destinataires.end());
            detail += "\r\n" + erreur->Message;
        } else {
            ++NombreEnvoyes;
        }
        std::string().swap(client.Texte);
    }
    DestinatairesEnEchec.assign(echecs.begin(), echecs.end());
    const std::unique_ptr<TErreur> deconnexion = client.Deconnecter();
    Informer(BilanEnvoiCourriers(nombre, NombreEchecs, DestinatairesEnEchec, detail), NombreEchecs > 0);
    if (deconnexion)
        Informer(deconnexion->Message, true);
    return NombreEchecs == 0;
}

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

std::unique_ptr<TCourrierHtml> TEnvoiCourriersImagesHtml::CreerCourrier(const std::string& frontiere)
{
    return std::make_unique<TCourrierImagesHtml>(frontiere, AvecImagesCorps, AvecVersionImprimable);
}

void TEnvoiCourriersImagesHtml::PreparerCourrier(TCourrierHtml& courrier)
{
    if (auto* images = dynamic_cast<TCourrierImagesHtml*>(&courrier))
        images->Finaliser();
    TEnvoiCourriersHtml::PreparerCourrier(courrier);
}
