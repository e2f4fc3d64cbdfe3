#pragma once

#include "framework/base/ObjetInterfacable.h"
#include "publication/CourrierHtml.h"
#include "publication/CourrierImagesHtml.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A batch of HTML mails sent over one connection with the user's settings, its outcome told in one message
// box. The mails can be held and sent at once (EnvoyerTout), or made one by one just before each is sent and
// freed once sent (EnvoyerAuFil), so that a batch of hundreds of pictured mails never stands whole in memory.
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
    // Sends `nombre` mails, the i-th made and filled by `remplir` just before it is sent.
    bool EnvoyerAuFil(size_t nombre, const std::function<void(size_t rang, TCourrierHtml& courrier)>& remplir);

    // What the last sending left: the recipients of the mails that failed (sorted, each once), and the counts.
    std::vector<std::string> DestinatairesEnEchec;
    size_t NombreEnvoyes = 0;
    size_t NombreEchecs = 0;

protected:
    virtual std::unique_ptr<TCourrierHtml> CreerCourrier(const std::string& frontiere);
    // The last steps of one mail before it leaves (its date; the pictured mails' pages first).
    virtual void PreparerCourrier(TCourrierHtml& courrier);

private:
    std::unique_ptr<TCourrierHtml> Fabriquer(size_t rang);
    bool Envoyer(size_t nombre, const std::function<std::unique_ptr<TCourrierHtml>(size_t rang)>& suivant);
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
