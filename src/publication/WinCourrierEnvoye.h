#pragma once

// The letters sent (table "CourrierEnvoye"): to whom, when, with which letter template and under which archive
// file each letter was kept. The addressee is a record of the teachers, guardians or students by its kind. Every
// routine acts on the current base.

#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TCourrierEnvoye {
    VOK_MEMBRES_TETE;
    uint8_t GenreDestinataire; // 0 teacher, 1 guardian, 2 student
    uint8_t Categorie;         // CategorieLettreType
    uint32_t Ressource;        // the addressee's record; 0 when he is not found
    double Date;               // of sending
    uint8_t Commentaire[51];
    uint8_t NomFichierArchive[13]; // in the sent-letters folder
    uint32_t LettreType;           // 0: none
};
#pragma pack(pop)

VOK_UNITE_TABLE(TCourrierEnvoye, TableCourrierEnvoye, AccesCourrierEnvoye);

constexpr uint32_t TailleEnregistrementCourrierEnvoye = 96;
// Index 3: letter type; 4: addressee kind and date; 5: addressee kind and record.
constexpr int32_t IndexCourrierLettreType = 3, IndexCourrierDate = 4, IndexCourrierRessource = 5;

void DeclarerTableCourrierEnvoye(TNetBase& base);

// The table of the teachers, guardians or students (kinds 0, 1, 2) that letters and SMS are sent to; none for
// another kind.
const cadre::Table* TableDeGenreDestinataire(uint8_t genre);

TCourrierEnvoye* CourrierEnvoyeCourant();
uint32_t NombreCourriersEnvoyes();

// An archive name as the base may hold one: eight digits and ".ACP", ".ACR" or ".ACO".
bool NomFichierArchiveValide(std::string_view nom);

// Refused for a letter type (not 0) that does not exist, and while the base is consulted only; the record made
// is current.
bool AjouterCourrierEnvoye(uint8_t genre, uint8_t categorie, uint32_t ressource, uint32_t lettreType,
                           std::string_view nomFichierArchive, std::string_view commentaire, double date);
// 0 for none; a letter type that does not exist is refused.
bool ModifierLettreTypeCourrierEnvoye(uint32_t lettreType);
// The record and its archive file, when its name is a valid one, in the sent-letters folder.
bool SupprimerCourrierEnvoyeCourant();
bool SupprimerCourrierEnvoye(uint32_t numero);

// Each letter current in turn until the routine answers other than 0 (that answer); the current record kept,
// the next one noted first so that the routine may change or delete the letter it stands on.
using TRoutineCourrier = std::function<int32_t()>;
// The letters sent to one addressee.
int32_t ParcourirCourriersDe(uint8_t genre, uint32_t ressource, const TRoutineCourrier& routine);
// The letters of one kind of addressee sent from the day du to the end of the day au, in date order.
int32_t ParcourirCourriersEnvoyesEntreDates(uint8_t genre, double du, double au, const TRoutineCourrier& routine);
// The letters of one template, then those still referring to it: the answer of the second pass.
int32_t ParcourirCourriersDeLettreType(uint32_t lettreType, const TRoutineCourrier& routine);

// The letter type must exist when set; with repair the reference is cleared, and the record deleted when that
// fails.
bool VerifierCourrierEnvoyeCourant(bool corriger, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 addressee kind, 4 category, 5 addressee, 6 date, 7 comment, 8 archive,
// 9 letter type (its Ident with lettreTypeParIdent); recursive: the letter type's line below.
std::string TracerCourrierEnvoye(uint64_t champs, const std::string& texte = "", int32_t retrait = 0,
                                 bool recursif = false, bool lettreTypeParIdent = false);
