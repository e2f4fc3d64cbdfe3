#pragma once

// The school's letter templates (table "LettreType"): for each its title, the kind of addressee it is written
// for, its category, the name of its ".COU" file in the letters folder and three flags. Every routine acts on
// the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#pragma pack(push, 1)
struct TLettreType {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[41];
    uint8_t GenreDestinataire; // 0 teacher, 1 guardian, 2 student
    uint8_t Categorie;         // CategorieLettreType
    uint8_t NomDuFichier[256]; // without folder
    double DateCreation;       // also in the file's header, which ties the file to the record
    uint8_t FichierPresent;
    uint8_t Modifiable;
    uint8_t EstDefaut;
};
#pragma pack(pop)

VOK_UNITE_TABLE(TLettreType, TableLettreType, AccesLettreType);

namespace CategorieLettreType {
constexpr uint8_t Remplacement = 0, Conseil = 1, Divers = 2, SessionConseil = 3, Rencontre = 4,
                  ResponsableSansEleve = 5;
}

constexpr uint32_t TailleEnregistrementLettreType = 320;
constexpr uint32_t TailleEnregistrementLettreTypeAvant12080 = 96;
// Index 3: title, addressee, modifiable (unique); index 4: addressee, category, title, modifiable.
constexpr int32_t IndexLettreTypeLibelle = 3, IndexLettreTypeAffichage = 4;

void DeclarerTableLettreType(TNetBase& base);

// The letters folder, ending with the separator: "Courrier" in the program's folder, unless a folder was chosen
// in its place (DossierCourrierChoisi, the tests').
std::string DossierCourrier();
std::string& DossierCourrierChoisi();
// The folder of the letters sent, the same way: "Courriers envoyés".
std::string DossierCourriersEnvoyes();
std::string& DossierCourriersEnvoyesChoisi();
// A template file name as a base may hold it: no folder, no separator, no "..".
bool NomDeFichierLettreTypeValide(std::string_view nom);
// A title made a file name, as for the attachments of mails: accents dropped, and what a file name cannot hold
// safely (a separator, a quote, a control or other non-ASCII character, a second dot in a row) made "_".
std::string NomDeFichierDuTitre(std::string_view titre);
// The files of the five default templates, in the order a new base adds them.
std::vector<std::string> FichiersLettresTypeParDefaut();

TLettreType* LettreTypeCourante();
uint32_t NombreLettresType();
uint32_t NombreLettresType(uint8_t genre, uint8_t categorie);

// Refused when the title, addressee and modifiable flag are taken, or for a file name that is not valid; the
// record made is current.
bool AjouterLettreType(std::string_view libelle, uint8_t categorie, uint8_t genre, bool estDefaut, bool modifiable,
                       bool fichierPresent, double dateCreation, std::string_view nomDuFichier);
bool ModifierLibelleLettreType(std::string_view libelle);
// The file renamed in the letters folder; the record takes the new name (and the file present) only when the
// rename succeeded, else the reason is shown and false given.
bool RenommerFichierLettreType(std::string_view nom);
// The record takes a file just written under that name, and counts it present; nothing on the disk changes.
bool FixerNomFichierLettreType(std::string_view nom);
// The date the template's file carries, which ties it to the record.
bool ModifierDateCreationLettreType(double date);
bool ModifierFichierPresent(bool valeur);
bool ModifierEstDefaut(bool valeur);
// The template's file deleted from the letters folder, then the record (the letters sent with it are cleared
// by their own deletion step).
bool SupprimerLettreTypeCourante();
// Every default template of that addressee and category no longer the default.
void RetirerDefaut(uint8_t genre, uint8_t categorie);
// The use a letter sent makes of its template, registered by the letters sent.
constexpr uint32_t BitUtilisationLettreTypeCourrier = 1;
// With flag 2, 2 when a letter sent refers to the current template; the lock (flag 1) never holds.
uint8_t LettreTypeUtilisee(uint8_t drapeaux);
bool LettreTypeVerrouillee();

bool ChercherLettreTypeParIdent(uint32_t ident);
uint32_t LettreTypeDIdent(uint32_t ident);
uint32_t IdentLettreType(uint32_t numero);
bool ExisteLettreType(uint32_t numero);
bool ExisteLettreTypeDIdent(uint32_t ident);

std::string LibelleLettreType();
std::string NomCategorieLettreType(uint8_t categorie);
std::string NomCategorieLettreType();
// "Professeur", "responsable", "Eleve"; nothing for another value.
std::string NomGenreLettreType(uint8_t genre);
std::string NomGenreLettreType();
std::string NomDuFichierLettreType();
std::string DateCreationLettreType();
bool FichierPresentLettreType();
bool LettreTypeNonModifiable();
std::string LibelleDeLettreType(uint32_t numero);
std::string NomDuFichierDeLettreType(uint32_t numero);

uint32_t CompteurLettreTypeDeBase(int32_t base);
void IncrementerCompteurLettreType(int32_t base);

// Each record current in turn in the order of the index until the routine answers other than 0; that answer,
// the current record kept.
int32_t ParcourirLettresType(int32_t index, const std::function<int32_t(uint32_t numero)>& routine);

// Every record's file name must be one the disk may be given (an unsafe one was emptied when it was read); a
// record without is reported and kept.
bool VerifierTableLettreType(bool reparer, bool signaler);

// Fields: 0 number, 1 position, 2 Ident, 3 title, 4 category, 5 addressee, 6 file, 7 creation date, 8 file
// present, 9 modifiable, 10 default.
std::string TracerLettreType(uint64_t champs, const std::string& texte = "", int32_t retrait = 0);
std::string TracerLettreTypeNumero(uint32_t numero, uint64_t champs, const std::string& texte = "",
                                   int32_t retrait = 0);
