#pragma once

// Every SMS sent from a base (table "SMS"): its identifier shared with the gateway, when it was made, to whom
// (a teacher, a guardian or a student, by the kind of addressee) and at which number, from which template,
// its text, and the last state, error and cost the gateway reported. Only a student SMS may have no addressee
// (one the gateway told of that the base did not hold). Every routine acts on the current base; changes are
// refused while the base is consulted only.

#include "datafile/UniteTable.h"
#include "publication/ClientSMS.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TSMS {
    VOK_MEMBRES_TETE;
    uint8_t SVSMID[16];
    double DateEnvoi;
    uint8_t GenreDestinataire; // 0 teacher, 1 guardian, 2 student
    uint32_t Destinataire;     // the record of the addressee's table; 0: none (students only)
    uint32_t SMSType;          // 0: none
    uint8_t Telephone[21];
    int32_t CodeStatut;        // StatutSMSEnvoye while waiting
    uint8_t Erreur[101];
    double Cout;
    uint8_t Texte[161];
};
#pragma pack(pop)

VOK_UNITE_TABLE(TSMS, TableSMS, AccesSMS);
// Registers the SMS templates and the SMS.
void InscrireTablesSMS();

constexpr uint32_t TailleEnregistrementSMS = 352;
// Index 3 (unique): the identifier, without regard to case; 4: addressee kind and addressee.
constexpr int32_t IndexSMSIdentifiant = 3, IndexSMSDestinataire = 4;

void DeclarerTableSMS(TNetBase& base);

TSMS* SMSCourant();
uint32_t NombreSMS();

// Refused for an addressee that does not fit its kind (a teacher or guardian that does not exist, a student
// given that does not exist, another kind), a template given that does not exist, an identifier already held
// (the unique index) or empty, and while the base is consulted only. The SMS made is current, waiting, without
// cost.
bool CreerSMS(std::string_view svsmid, uint8_t genre, uint32_t destinataire, double dateEnvoi, uint32_t type,
              std::string_view telephone, std::string_view texte);
// CreerIdentifiantSMS of the counter, or of the next ones while the table holds it; empty when the thousand
// counters of this second are all taken.
std::string IdentifiantLibre(uint32_t compteur);
bool ModifierSMSTypeDuSMSCourant(uint32_t type);
bool ModifierEtatSMSCourant(int32_t codeStatut, std::string_view erreur, double cout);
bool SupprimerSMSCourant();
bool SupprimerSMS(uint32_t sms);

// The exchange with the gateway client: entries 1 to nombre of the array.
bool ChercherSMSDIdentifiant(std::string_view svsmid);
// Each answer's state, error and cost on its SMS; an SMS the base does not hold (a global update's) made as a
// student SMS without addressee, dated from its identifier; an answer that cannot be made is passed over.
void EnregistrerResultatsSMS(uint32_t nombre, const TypeTabSMS& tab);
void SupprimerSMSListes(uint32_t nombre, const TypeTabSMS& tab);
// The identifiers of the SMS still waiting, in record order, at most NombreMaxSMS from the one after the first
// `sautes` waiting; tab holds nombre entries.
void ListerSMSEnAttente(uint32_t& nombre, TypeTabSMS& tab, uint32_t sautes = 0);

// Each SMS current in turn until the action answers other than 0 (that answer); the current record kept, the
// next one noted first so that the action may delete the SMS it stands on.
using TActionSMS = std::function<int32_t(void* donnees)>;
int32_t ActionSupprimerSMS(void* donnees);
int32_t ActionOterSMSType(void* donnees);
int32_t ParcourirSMS(int32_t index, const TActionSMS& action, void* donnees);
int32_t ParcourirSMSDeDestinataire(uint8_t genre, uint32_t destinataire, const TActionSMS& action, void* donnees);
// The addressee is the current record of the table of that kind; nothing for a kind without table.
int32_t ParcourirSMSDeDestinataireCourant(uint8_t genre, const TActionSMS& action, void* donnees);
int32_t ParcourirSMSDeSMSType(uint32_t type, const TActionSMS& action, void* donnees);
int32_t ParcourirSMSDeSMSTypeCourant(const TActionSMS& action, void* donnees);

// The current SMS, as the sent-SMS list shows it.
std::string DateEnvoiSMSEnTexte();
std::string GenreDestinataireSMSEnTexte();
std::string LibelleSMSTypeDuSMS();
std::string TelephoneSMS();
std::string CodeStatutSMSEnTexte();
// Its state as the user reads it, with the gateway's error.
std::string EtatSMSEnTexte();
std::string CoutSMSEnTexte();
std::string TexteSMSCourant();
std::string TexteSMS(uint32_t sms);

// The addressee must fit its kind (with repair, an SMS whose addressee is gone is deleted); the template must
// exist (with repair, the SMS loses it). A repaired fault still answers false.
bool VerifierSMS(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 identifier, 4 date, 5 addressee kind, 6 addressee, 7 template,
// 8 telephone, 9 state, 10 error, 11 cost, 12 text; references by Ident with parIdent, and with details the
// addressee's and the template's own lines below.
std::string TracerSMSCourant(uint64_t champs, const std::string& texte = "", int32_t retrait = 0, bool details = false,
                             bool parIdent = false);
