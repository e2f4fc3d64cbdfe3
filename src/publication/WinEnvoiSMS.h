#pragma once

// The sender of one batch of personal SMS: the template merged for each recipient, each SMS recorded in the
// SMS table before it leaves, the batch checked, handed to the gateway client and its answers written back;
// and the refresh of the states of the SMS already sent (those still waiting, or every SMS of a period).

#include "publication/ClientSMS.h"
#include "publication/RubriquesCourrier.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TDestinatairePublipostage;
class TRubriquesCourrierVOK;

// The length of an SMS text as the gateway counts it: one a character, two a line break.
uint32_t LongueurTexteSMS(std::string_view texte);
constexpr uint32_t LongueurMaxTexteSMS = 160;

class TWinEnvoiSMS : public IDocumentFusion {
public:
    explicit TWinEnvoiSMS(std::string texteModele);
    ~TWinEnvoiSMS() override;
    TWinEnvoiSMS(const TWinEnvoiSMS&) = delete;
    TWinEnvoiSMS& operator=(const TWinEnvoiSMS&) = delete;

    void Vider();
    // The template merged for the recipient; when that succeeds, the SMS recorded (waiting) and added. A
    // recipient that cannot be positioned, or whose SMS cannot be recorded, is passed over.
    void AjouterDestinataire(TDestinatairePublipostage& destinataire);
    // Checks, sends and records the answers. When the gateway refuses the first slice, every SMS of the batch
    // goes; when it refuses a later one, the slices accepted stay sent and the others are kept "not sent",
    // which the user is told. False when nothing was sent.
    bool Envoyer();
    // The entries at "sent" (-1) after the sending.
    uint32_t NombreEnvoisCorrects() const;
    // True when no text is longer than 160; else, with `afficher`, the user is told.
    bool VerifierLongueurs(bool afficher) const;
    int32_t RemplacerRubrique(const TRubriqueItem& rubrique) override;

    uint32_t NombreSMS() const { return uint32_t(FLot.size()); }
    const TypeTabSMS& Lot() const { return FLot; }
    const std::string& TexteModele() const { return FTexteModele; }

    static void PreparerEntete(TypeEnteteSMS& entete);
    // True when the text holds none of the three name tags of the SMS mode.
    static bool SansBaliseDeNom(std::string_view texte);
    // Refreshes every SMS still waiting, in batches of NombreMaxSMS; the date of the last update is set only
    // when every request was answered (not after a stop).
    static bool MettreAJourEtats(bool afficherPatience);
    // Refreshes every SMS the gateway knows between the two dates.
    static bool MettreAJourEtatsPeriode(double debut, double fin);

private:
    void AjouterSMS(TDestinatairePublipostage& destinataire);
    // A sending that left nothing: its SMS removed from the table, none counted as sent.
    void Abandonner();

    std::unique_ptr<TRubriquesCourrierVOK> FRubriques;
    std::string FTexteModele;
    std::string FTexteFusionne;
    TypeTabSMS FLot;
};

// How many SMS a request to the gateway client holds at most when a batch is cut (NombreMaxSMS; tests lower it).
uint32_t& TailleLotSMS();
