#pragma once

#include "framework/base/ObjetInterfacable.h"
#include "publication/CourrierHtml.h"
#include "publication/CourrierImagesHtml.h"

#include <memory>
#include <string>
#include <vector>

// A batch of HTML mails sent over one connection with the user's settings, its outcome told in one message
// box. The mails can be held and sent at once (EnvoyerTout), or handed one by one as each is made
// (Expedier, then Terminer): each then leaves at once and is freed, so that a batch of hundreds of pictured
// mails never stands whole in memory. The connection opens with the first mail that leaves.
class TEnvoiCourriersHtml : public TObject {
public:
    // `Horodatage` the creation time "yyyymmddhhnnss", `SuffixeIdentifiant` "." + product + "@" + host.
    TEnvoiCourriersHtml(const std::string& produit, const std::string& xMailer);
    ~TEnvoiCourriersHtml() override;

    std::vector<std::unique_ptr<TCourrierHtml>> Courriers;
    std::string Horodatage;
    std::string XMailer;
    std::string SuffixeIdentifiant;

    // A new mail with the boundary of rank n (the mails already in the batch), its X-Mailer and Message-Id.
    TCourrierHtml* NouveauCourrier();
    size_t NombreCourriers() const { return Courriers.size(); }
    TCourrierHtml* Courrier(size_t index) const { return Courriers.at(index).get(); }

    // Sends every mail held, shows the outcome and empties the batch; true when every mail left.
    bool EnvoyerTout();
    // A new mail of the next rank, not held: the caller fills it and hands it to Expedier.
    std::unique_ptr<TCourrierHtml> FabriquerCourrier();
    // Sends the mail now (after the user's settings are read and the connection opened, for the first one).
    void Expedier(std::unique_ptr<TCourrierHtml> courrier);
    // Closes the connection and shows the outcome of the mails handed since the last Terminer; true when every
    // one left. None handed: the text of `cleAucun` (EnvoiCourriersHtml_RS_AucunCourrier by default).
    bool Terminer(const char* cleAucun = nullptr);

    // What the last sending left: the recipients of the mails that failed (sorted, each once), and the counts.
    std::vector<std::string> DestinatairesEnEchec;
    size_t NombreEnvoyes = 0;
    size_t NombreEchecs = 0;

protected:
    virtual std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere);
    // The last steps of one mail before it leaves (its date; the pictured mails' pages first).
    virtual void PreparerCourrier(TCourrierHtml& courrier);

private:
    // Whether the connection is open; the first call reads the settings and connects.
    bool Ouvrir();

    enum class EtatConnexion : uint8_t { Fermee, Ouverte, Refusee };
    size_t FRang = 0;
    size_t FExpedies = 0;
    EtatConnexion FEtat = EtatConnexion::Fermee;
    std::unique_ptr<TClientSmtp> FClient;
    std::vector<std::string> FEchecs;
    std::string FDetail;
};

// The batch of pictured mails: both parts (pictures in the mail, printable version) on unless switched off.
class TEnvoiCourriersImagesHtml : public TEnvoiCourriersHtml {
public:
    using TEnvoiCourriersHtml::TEnvoiCourriersHtml;
    bool AvecVersionImprimable = true;
    bool AvecImagesCorps = true;

    TCourrierImagesHtml* NouveauCourrierImages() { return static_cast<TCourrierImagesHtml*>(NouveauCourrier()); }
    TCourrierImagesHtml* CourrierImages(size_t index) const { return static_cast<TCourrierImagesHtml*>(Courrier(index)); }

protected:
    std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere) override;
    void PreparerCourrier(TCourrierHtml& courrier) override;
};

// The summary of a sending of `total` mails of which `echecs` failed, their recipients and the detail.
std::string BilanEnvoiCourriers(size_t total, size_t echecs, const std::vector<std::string>& destinataires,
                                const std::string& detail);
