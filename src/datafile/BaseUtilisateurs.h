#pragma once

#include "framework/base/Crochets.h"

#include <functional>

#include <cstdint>
#include <string>
#include <string_view>

class TStream;

// The users of the multi-user mode, their groups, the server profiles and the assignments of users to
// groups per profile: four in-memory tables of the record engine. Users and groups are read from and
// written to a stream given by their owner.
//
// Passwords are kept as salted slow hashes (platform/PasswordHash.h), never in a reversible form; the
// older 16-byte coded form of earlier blocks is decoded once when read and replaced by its hash.

enum TypeGenreModif : uint8_t { GM_Creation, GM_Modification, GM_Suppression };

#pragma pack(push, 1)
struct Utilisateur {
    uint32_t Ident;
    uint8_t Nom[33];                // short strings: length byte then Windows-1252 characters
    uint8_t Code[4];
    uint8_t Identifiant[31];
    std::string* MotDePasse;        // the password's hash, owned by the record; nil or empty for none
    uint8_t Superviseur;
    uint8_t InfoComplementaire[21];
    uint8_t Administrateur;
    uint8_t Indicateur;
};

struct GroupeUtilisateurs {
    uint32_t Ident;
    uint8_t Nom[33];
    uint8_t Niveau;
    uint8_t Droits[32];
    uint8_t Actif;
};

struct ProfilServeur {
    uint32_t Ident;
    uint8_t Nom[33];
    uint8_t Nom2[31];
    uint8_t Cle1;
    uint8_t Cle2;
    uint8_t Reste[640 - 70];
};

struct AffectationUtilisateur {
    uint32_t Ident;
    uint32_t Profil;
    uint32_t Groupe;
    uint32_t Utilisateur;
    uint32_t Donnee;
};
#pragma pack(pop)
static_assert(sizeof(ProfilServeur) == 640);
static_assert(sizeof(AffectationUtilisateur) == 20);

using TypePointeurUtilisateur = Utilisateur*;
using TypePointeurGroupeUtilisateurs = GroupeUtilisateurs*;
using TypePointeurProfilServeur = ProfilServeur*;
using TypePointeurAffectationUtilisateur = AffectationUtilisateur*;

using TypeNotifierChangementUtilisateurs = void (*)(void* donnee, TypeGenreModif genre, uint32_t ident,
                                                    TypePointeurUtilisateur article);
using TypeNotifierChangementGroupesUtilisateurs = void (*)(void* donnee, TypeGenreModif genre, uint32_t ident,
                                                           TypePointeurGroupeUtilisateurs article);
using TypeNotifierChangementProfilsServeurs = void (*)(void* donnee, TypeGenreModif genre, uint32_t ident,
                                                      TypePointeurProfilServeur article);
using TypeNotifierChangementAffectationsUtilisateurs = void (*)(void* donnee, TypeGenreModif genre,
                                                                uint32_t ident,
                                                                TypePointeurAffectationUtilisateur article);

// Access levels of a group.
constexpr uint8_t NiveauAdministration = 0;
constexpr uint8_t NiveauModification = 1;
constexpr uint8_t NiveauConsultation = 2;
constexpr uint8_t NiveauAucun = 3;

// Block versions and end marker.
constexpr uint32_t VersionBlocUtilisateurs = 8;    // 7 with the hash of each password after its record
constexpr uint32_t VersionBlocUtilisateursCode = 7; // last version holding the coded passwords
constexpr uint32_t VersionBlocGroupes = 5;
constexpr uint32_t MarqueurFinBloc = 666;
constexpr uint32_t TailleHacheMaximale = 512;

// Start and end of the module (tables created empty; at the end emptied with notification and freed).
void InitialiserBaseUtilisateurs();
void FinaliserBaseUtilisateurs();
// The unit's start: the tables made, and freed at the program's end.
void InscrireBaseUtilisateurs();

// Table handles (the work records); nil outside the module's life.
Utilisateur* TableUtilisateurs();
GroupeUtilisateurs* TableGroupes();
ProfilServeur* TableProfils();
AffectationUtilisateur* TableAffectations();

void CreerTableUtilisateurs();
void CreerTableGroupes();
void CreerTableProfils();
void CreerTableAffectations();
void LibererTableUtilisateurs();
void LibererTableGroupes();
void LibererTableProfils();
void LibererTableAffectations();

// Short-string fields (UTF-8 in, Windows-1252 stored, cut to the field's width).
std::string LireChaineCourte(const uint8_t* champ);
void EcrireChaineCourte(uint8_t* champ, size_t largeur, std::string_view utf8);

// The password given to the built-in users when they are created: the shipped setting
// securite/mot-de-passe-initial.txt of the data folder, overridden by the same file in the user's
// configuration folder. Raises Exception when neither holds a password.
const std::string& MotDePasseParDefautTexte();
// The password a text of that setting holds: its first line without its end.
std::string MotDePasseDuTexte(std::string_view texte);
// For tests and the shell: replaces the setting for this run (empty to read it again).
void FixerMotDePasseParDefautTexte(std::string_view clair);
// The initial password handed to the module by the shell (used in place of the default when not empty).
void FixerMotDePasseInitial(std::string_view clair);

// Hooks of the application: what follows the creation of the built-in users, and what follows
// AssurerGroupeAdministration (its answer is the result). Unset, nothing follows.
struct CrochetsUtilisateurs {
    std::function<void(bool drapeau)> ApresUtilisateursPredefinis;
    VOK_PAR_INTERFACE(ApresUtilisateursPredefinis, "shell/BlocPrincipal", "l'interface (BlocPrincipal)");
    std::function<bool(bool drapeau)> ApresGroupeAdministration;
    VOK_PAR_INTERFACE(ApresGroupeAdministration, "shell/BlocPrincipal", "l'interface (BlocPrincipal)");
};
VOK_CROCHETS(CrochetsUtilisateurs, ApresUtilisateursPredefinis, ApresGroupeAdministration);
CrochetsUtilisateurs& CrochetsDesUtilisateurs();

// Subscribers.
void AbonnerUtilisateurs(TypeNotifierChangementUtilisateurs routine, void* donnee);
void AbonnerGroupes(TypeNotifierChangementGroupesUtilisateurs routine, void* donnee);
void AbonnerAffectations(TypeNotifierChangementAffectationsUtilisateurs routine, void* donnee);
void AbonnerProfils(TypeNotifierChangementProfilsServeurs routine, void* donnee);

// Users.
void CreerUtilisateursPredefinis(bool drapeau);
bool CreerUtilisateurPredefini(std::string_view code);
bool ModifierUtilisateur(const Utilisateur& article);
bool SupprimerUtilisateur(bool drapeau);
void SupprimerUtilisateurs(bool garderSuperviseur);
bool ChercherUtilisateurDIdent(uint32_t ident);
bool ChercherUtilisateurDeCode(std::string_view code);
bool PourChaqueUtilisateur(bool (*routine)(Utilisateur& u, void* donnee), void* donnee);
bool EstSuperviseur();
bool EstInvite();
// Whether a stored password hash holds the default password.
bool MotDePasseParDefaut(const std::string* hache);
bool UtilisateurAvecMotDePasseParDefaut();
// Sets the current user's password (hashed; the empty text clears it) and writes the record.
bool ChangerMotDePasseUtilisateur(std::string_view clair);
// Checks a login: the user of that code exists and the password matches its hash.
bool VerifierConnexion(std::string_view code, std::string_view clair);
uint32_t CompteurUtilisateurs();
// Counts of the merge reading.
struct ComptesLecture {
    int32_t Ajoutes = 0;
    int32_t Modifies = 0;
};
void LireUtilisateurs(TStream& flux, bool fusion, ComptesLecture* comptes = nullptr);
void EcrireUtilisateurs(TStream& flux);

// Groups.
bool CreerGroupe(std::string_view nom);
bool AjouterGroupe(const GroupeUtilisateurs& article);
bool ModifierGroupe(const GroupeUtilisateurs& article);
bool SupprimerGroupe(bool drapeau);
void SupprimerGroupes();
bool ChercherGroupeDIdent(uint32_t ident);
bool ChercherGroupeDeNom(std::string_view nom);
bool AssurerGroupeAdministration(bool drapeau);
const std::string& NomGroupeAdministration();
uint32_t CompteurGroupes();
using TypeConversionDroits = void (*)(uint32_t version, uint8_t droits[32]);
void LireGroupes(TStream& flux, bool fusion, TypeConversionDroits conversion = nullptr,
                 ComptesLecture* comptes = nullptr);
void EcrireGroupes(TStream& flux);

// Profiles and assignments.
bool SupprimerProfil(bool drapeau);
void SupprimerProfils();
bool SupprimerAffectation(bool drapeau);
void SupprimerAffectations();
bool PourChaqueAffectation(bool (*routine)(AffectationUtilisateur& a, void* donnee), void* donnee);
bool UtilisateurAffecte(uint32_t identUtilisateur);

// Access of the current user of the users table.
bool GroupeDeUtilisateur(uint32_t profil);
uint8_t NiveauUtilisateur(uint32_t profil);
bool AdministrateurDe(uint32_t profil);
bool AdministrateurDUnProfil();
