#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

struct ResultatEcriture;

// States of a drive or folder, from the error that listing it gives.
enum TEtatDisque : uint8_t {
    edAutreErreur = 0,      // another failure
    edInconnu = 1,          // never produced
    edVide = 2,             // the folder answers but holds nothing that matches
    edCheminIntrouvable = 3,
    edNonPret = 4,          // never produced
    edDisponible = 5,       // the listing succeeded
    edAucunFichier = 6,     // empty
    edSansSupport = 7,      // no medium
    edFormatIlisible = 8,   // unreadable format
    edDisquePlein = 9,
    edDisqueCorrompu = 10,
    edSupportInconnu = 11,
    edErreurStockage = 12,
    edReseauInjoignable = 13,
};

// The texts of the states (all empty but state 0).
const std::array<std::string, 14>& TexteEtatDisque();

// The mount point on which the path lies ("/" at worst): what stands for a drive here.
std::string LecteurDuChemin(std::string_view chemin);
// Lists the drive of the path (or the path itself when asked) and tells its state; when a message is
// wanted and the listing failed, it receives the state's text or the system's message, with the path.
TEtatDisque EtatDisque(std::string_view chemin, std::string* message = nullptr, bool cheminLuiMeme = false);
bool DisqueDisponible(std::string_view chemin, std::string* message = nullptr, bool cheminLuiMeme = false);

// The state that a listing error (errno, 0 for success) gives.
TEtatDisque EtatDeErreur(int erreur);

// A system error code (errno) told in French.
std::string TexteErreurSysteme(int erreur);
// The same for a message the user sees: the system's own text, in the language of the C library,
// goes to the program's trace only.
std::string TexteErreurSystemeTracee(int erreur);
// A failure caught as any exception, told in French: ours carry their French message, a system error
// the French text of its code, anything else a sentence of ours; the library's own text goes to the trace.
std::string TexteException(const std::exception& e);
// What the user is told of a failed durable write of this file: the step that failed and why.
std::string TexteEchecEcriture(const ResultatEcriture& resultat, std::string_view fichier);
