#pragma once

// The parents and other legal guardians of the students: identity, address, e-mail, telephones,
// consent to SMS and two code numbers stored as they come. A guardian is known by its name, first
// names, first address line and civility.

#include "datafile/CadreTables.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TResponsable {
    VOK_MEMBRES_TETE;
    VOK_MEMBRES_NOM_PRENOMS;
    VOK_MEMBRES_ADRESSE;
    uint32_t Ville; // none allowed
    uint32_t Pays;  // none allowed
    uint8_t EMail[51];
    uint8_t SeulResponsable;
    uint8_t DestinataireBulletin;
    uint8_t MotDePasse[16]; // opaque: never shown, never interpreted
    VOK_MEMBRES_TELEPHONES;
    uint32_t Civilite; // required
    int32_t NumeroSituation;
    int32_t NumeroCategorieSociale;
    uint8_t AvecSMS;
    uint8_t EstExtrait; // never stored: shown by the guardian list; every guardian read or made starts shown
};
#pragma pack(pop)

VOK_UNITE_TABLE(TResponsable, TableResponsable, AccesResponsable);

// The class councils keep a participant record per guardian; they install themselves here to follow
// its name ("Nom Prenoms", cut to 30 characters) and civility.
struct CrochetsResponsables {
    std::function<void(uint32_t responsable, std::string_view nom)> RenommerParticipantConseil;
    std::function<void(uint32_t responsable, uint32_t civilite)> CiviliteParticipantConseil;
};
VOK_CROCHETS(CrochetsResponsables, RenommerParticipantConseil, CiviliteParticipantConseil);
CrochetsResponsables& CrochetsDesResponsables();

// The uses UtilisationsResponsableCourant asks about (bit i: probe i of the table); each holder
// registers its probe under its bit.
// The steps of a guardian's deletion that later units register (cadre::InscrireEtapeSuppression on
// TableResponsable), in this order; the guardian's links to students go after them (rank 80,
// model/records/ResponsablesEleves).
VOK_RANGS_SUPPRESSION(RangSuppressionResponsable, Courriers, SMS, Publications);

namespace BitUtilisationResponsable {
constexpr uint32_t DisponibilitesRencontre = 1, RelationsRencontre = 2, LiensEleves = 3, ParticipantsConseil = 4,
                   SMS = 5, Courriers = 6;
} // namespace BitUtilisationResponsable
// A town or country that goes leaves its guardians with none; their uses of them.
void InscrireCascadesResponsables();

// Cleared, with the civility placeholder.
void InitialiserResponsableCourant();
bool AjouterResponsableCourant();
// Refused for an unknown civility or a key already used; the guardian made is current.
bool CreerResponsable(std::string_view nom, std::string_view prenoms, std::string_view adresse1, uint32_t civilite);

uint32_t IdentResponsable(uint32_t responsable);
uint32_t ResponsableDIdent(uint32_t ident);
bool ChercherResponsableDIdent(uint32_t ident);
bool ExisteResponsableDIdent(uint32_t ident);
VOK_CHERCHER_IDENTITE_RESPONSABLE(AccesResponsable, ChercherResponsableParCle);
bool ResponsableExiste(uint32_t responsable);
uint32_t ResponsableSansNom();
uint32_t NombreDeResponsables();
uint32_t VilleResponsable(uint32_t responsable);
uint32_t PaysResponsable(uint32_t responsable);

std::string NomResponsableCourant();
std::string NomResponsable(uint32_t responsable);
std::string PrenomsResponsableCourant();
std::string PrenomsResponsable(uint32_t responsable);
std::string NomCompletResponsableCourant();
std::string NomCompletResponsable(uint32_t responsable);
std::string CiviliteEtNomResponsableCourant();
std::string CiviliteEtNomResponsable(uint32_t responsable);
// Lines 1 to 4.
std::string AdresseResponsableCourant(int ligne);
std::string AdresseResponsable(uint32_t responsable, int ligne);
std::string CodePostalResponsableCourant();
std::string CodePostalResponsable(uint32_t responsable);
std::string LibelleVilleResponsableCourant();
std::string LibelleVilleResponsable(uint32_t responsable);
std::string NomPaysResponsableCourant();
std::string EMailResponsableCourant();
std::string EMailResponsable(uint32_t responsable);
std::string LibelleCiviliteResponsableCourant();
std::string LibelleCiviliteResponsable(uint32_t responsable);
std::string TexteSeulResponsableCourant();
std::string TexteDestinataireBulletinCourant();
std::string TelephoneResponsableCourant();
std::string TelephoneResponsable(uint32_t responsable);
std::string TelephonePortableResponsableCourant();
std::string TelephonePortableResponsable(uint32_t responsable);
std::string AutreTelephoneResponsableCourant();
std::string AutreTelephoneResponsable(uint32_t responsable);
std::string TexteAvecSMSResponsableCourant();
std::string TexteAvecSMSResponsable(uint32_t responsable);

// Texts cut to their field; false and nothing changed for an unknown town, country or civility, or
// a key another guardian holds.
bool ModifierNomResponsableCourant(std::string_view texte);
bool ModifierPrenomsResponsableCourant(std::string_view texte);
bool ModifierAdresseResponsableCourant(int ligne, std::string_view texte);
// Modifier<field>ResponsableCourant(valeur) for the postcode, the e-mail, the telephones and the SMS consent.
VOK_MODIFIER_TEXTE(AccesResponsable, CodePostal, ResponsableCourant, 0x0C);
VOK_MODIFIER_TEXTE(AccesResponsable, EMail, ResponsableCourant, 0x13);
VOK_MODIFIER_TELEPHONES(AccesResponsable, ResponsableCourant, 0x19, 0x1B, 0x1D);
VOK_MODIFIER_VALEUR(AccesResponsable, AvecSMS, ResponsableCourant, 0x20, bool);
bool ModifierVilleResponsableCourant(uint32_t ville);
bool ModifierPaysResponsableCourant(uint32_t pays);
bool ModifierCiviliteResponsableCourant(uint32_t civilite);
bool ModifierVilleResponsable(uint32_t responsable, uint32_t ville);
bool ModifierPaysResponsable(uint32_t responsable, uint32_t pays);
bool ModifierCiviliteResponsable(uint32_t responsable, uint32_t civilite);
bool ModifierTelephoneResponsable(uint32_t responsable, std::string_view texte);
bool ModifierTelephonePortableResponsable(uint32_t responsable, std::string_view texte);
bool ModifierAutreTelephoneResponsable(uint32_t responsable, std::string_view texte);
bool ModifierAvecSMSResponsable(uint32_t responsable, bool avec);

// The deletion steps registered on the table run first.
bool SupprimerResponsableCourant();
// True when the list is empty or one guardian at least went; the list keeps the failures.
bool SupprimerResponsables(TListeCardinaux& liste);

// The asked uses (values 2 to 64 of BitUtilisationResponsable's bits) that the current guardian has.
uint32_t UtilisationsResponsableCourant(uint32_t demandees);

// Each guardian made current, until the routine answers true: in the order of the index; of a town
// (its index); of a country, in the order of their identity.
bool ParcourirResponsables(int32_t index, const std::function<bool()>& routine);
bool ParcourirResponsablesDeVille(uint32_t ville, const std::function<bool()>& routine);
bool ParcourirResponsablesDePays(uint32_t pays, const std::function<bool()>& routine);
// For the walks: the current guardian into the sorted list, once.
bool AjouterResponsableCourantALaListe(TListeCardinaux& liste);

std::string SupprimerCaractere(char caractere, std::string_view texte);
// Blanks and dashes removed, cut to 20 characters.
std::string NormaliserTelephone(std::string_view texte);

// Civility, town then country: each test runs, a repair that deletes the guardian ends them.
bool VerifierResponsableCourant(bool reparer, bool signaler);

// Fields 0 to 22; 11 (the country) prints nothing and the password only "***".
std::string TracerResponsableCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0,
                                     bool recursif = false, bool idents = false);
std::string TracerResponsable(uint32_t responsable, uint64_t champs, const std::string& suffixe = "",
                              int32_t indentation = 0, bool recursif = false, bool idents = false);
