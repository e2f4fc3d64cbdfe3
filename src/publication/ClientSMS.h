#pragma once

// The client of the SMS gateway: the three requests (send, states of listed SMS, states of every SMS of a
// period) as small XML documents, scrambled and posted to the gateway; the reply unscrambled, checked and its
// entries validated one by one; communication failures told to the user. It knows nothing of the base: the
// callers fill the entries from the SMS table and store the results back.

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IPatience;

// The header of every request, sent as the root's attributes in this order.
struct TypeEnteteSMS {
    std::string CLIENT;
    std::string ETABLISSEMENT;
    std::string PRODUIT;
    std::string VERSIONPRODUIT;
    std::string SOUSVERSION;
    std::string RELEASE;
    std::string SOUSRELEASE;
};

// One SMS as exchanged with the gateway. Statut: -1 sent, 0 received, 100 refused before sending (Erreur says
// why), any other value a state of the gateway.
struct TypeLigneSMS {
    std::string SVSMID;
    std::string Telephone;
    std::string Texte;
    int32_t Statut = 0;
    std::string Erreur;
    double Cout = 0;
};

constexpr int32_t StatutSMSEnvoye = -1;
constexpr int32_t StatutSMSRecu = 0;
constexpr int32_t StatutSMSRefuse = 100;
// Ours, never the gateway's: an SMS of a sending that stopped before its slice was handed over.
constexpr int32_t StatutSMSNonEnvoye = -2;
// No operation handles more entries; a reply's entries past this one are ignored.
constexpr uint32_t NombreMaxSMS = 10000;
// Entry i of the system is Tab[i - 1].
using TypeTabSMS = std::vector<TypeLigneSMS>;

// Sends entries 1 to Nombre in requests of 100. Each valid entry gets Statut -1, each other 100 with its
// reason. True when every request made was accepted; `acceptes`, when given, receives how many leading
// entries lie in slices handled (accepted or without any valid entry) before a failure.
bool EnvoyerSMS(const TypeEnteteSMS& entete, uint32_t& Nombre, TypeTabSMS& Tab, uint32_t* acceptes = nullptr);
// Asks the states of entries 1 to Nombre in requests of 50 (only SVSMID is read); on return Tab holds from
// entry 1 one entry per SMS answered, and Nombre their count (also after an interruption or a failure: the
// answers read until then). `complet`, when given, tells whether every slice was asked and answered.
bool MettreAJourSMS(const TypeEnteteSMS& entete, uint32_t& Nombre, TypeTabSMS& Tab, IPatience* patience,
                    bool* complet = nullptr);
// Asks every SMS of the establishment between the two dates; the answers go from entry Position + 1 on.
bool MettreAJourGlobaleSMS(const TypeEnteteSMS& entete, int32_t& Position, TypeTabSMS& Tab, double DateDebut,
                           double DateFin);

// "yymmddhhnnss" of now and the counter modulo 1000 on three digits: 15 characters.
std::string CreerIdentifiantSMS(uint32_t compteur);
// The date and time of the first twelve characters; 0 when they are none.
double DateDIdentifiantSMS(std::string_view identifiant);
// The text of a state, as the sent-SMS list shows it.
std::string LibelleStatutSMS(int32_t statut, const std::string& erreur);
// Whether the text has the grammar of an identifier: 15 digits.
bool EstIdentifiantSMS(std::string_view identifiant);

// The scrambler shared with the gateway: each byte XOR the high byte of a 16-bit running key, which then takes
// in the scrambled byte.
std::string CoderMessageSMS(std::string_view texte, uint16_t cle);
std::string DecoderMessageSMS(std::string_view texte, uint16_t cle);
std::string CoderRequeteSMS(std::string_view texte);
std::string DecoderReponseSMS(std::string_view texte);

// A reply body as read, before anything is shown: unscrambled, parsed and its entries validated.
struct TReponseSMSLue {
    bool Document = false; // a well-formed XML document
    std::string Version;   // the root's VERSION
    bool AvecReponse = false;
    std::string Reponse;   // the text of REPONSE
    std::string Message;   // the text of MESSAGE
    TypeTabSMS Lignes;     // the SMS elements that passed every check, in document order (at most NombreMaxSMS)
    // One line per SMS element refused, naming the field at fault.
    std::vector<std::string> Refus;
};
// `corps` is the reply body as received (the "xml=" prefix included).
TReponseSMSLue LireReponseSMS(std::string_view corps);
// The date of a global update's bounds: "yyyy-mm-ddThh:nn:ss".
std::string DateRequeteSMS(double date);

// The gateway of the installation (data/securite/passerelle-sms.txt, the user's file of the same name
// overriding): its address "https://host[:port]" ("http://" only on the loopback) and the customer number.
struct TPasserelleSMS {
    std::string Adresse; // without a final "/"; empty: no gateway, the SMS commands are greyed
    std::string Client;
};
// `refus`, when given, receives why a file or an address was left out.
TPasserelleSMS LirePasserelleSMS(std::string* refus = nullptr);
// The address of the text when it is one the client may post to, else none.
std::string AdressePasserelleSMSValide(std::string_view adresse);

// The time limits of a request, in seconds.
struct TDelaisSMS {
    long Connexion = 15;
    long Total = 60;
};
TDelaisSMS& DelaisPasserelleSMS();

struct CrochetsClientSMS {
    // Handles the interface's pending events while a request waits; true when the user asked to stop it.
    std::function<bool()> Pomper;
    VOK_PAR_INTERFACE(Pomper, "publication/ui/FenetresPublication", "les fenêtres de la publication");
};
VOK_CROCHETS(CrochetsClientSMS, Pomper);
CrochetsClientSMS& CrochetsDuClientSMS();
