#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IPatience;
class QSize;

// The program's start-up (the main block): the application object, the screen check, the single
// instance, the resident forms behind a wait window, the base named on the command line and the message
// loop. Returns the process's exit code instead of ending the process, so that the program's main and the
// tests run the same routine. The class library's application and both start-ups (core and interface)
// come first.
int32_t ExecuterProgramme(const std::vector<std::string>& arguments);

// Whether a graphical display can be reached: an X display of DISPLAY that answers, WAYLAND_DISPLAY, or a
// platform other than X chosen through QT_QPA_PLATFORM. Read before any object of the toolkit exists.
bool AffichageGraphiqueDisponible();
// The sentence told on standard error without display.
extern const char* const TexteSansAffichage;

// The smallest screen the program runs on, and the check: a smaller one is told (information, OK).
constexpr int LargeurEcranMinimale = 1024;
constexpr int HauteurEcranMinimale = 720;
bool EcranSuffisant(const QSize& taille);
bool VerifierEcran(const QSize& taille);

// The shell's message box: the default answer without showing (mrOk for kinds 3 and 4, mrYes for the
// others), else the box.
int32_t AfficherMessageSkin(bool afficher, const std::string& texte, const std::string& titre, uint8_t genre,
                            uint8_t boutons, void* panneau, int32_t reserve1, int32_t reserve2, int32_t reserve3,
                            bool afficherMaintenant);
// The buttons of the skinned dialog for the box's buttons: a set of the dialog's button codes (bit n for
// code n: 1 Yes, 2 Yes to all, 3 No, 4 No to all, 5 Cancel, 6 first OK, 7 Retry, 8 second OK).
constexpr int32_t BoutonRessayer = 16;
uint32_t BoutonsDialogue(uint8_t boutons);

// The users base's staff functions added after the default one, each only when absent; the result of
// the last addition.
bool AjouterFonctionsPersonnelParDefaut(bool drapeau);

// The progress window of the wait entry with data while its work runs; null otherwise.
IPatience* PatienceCourante();

// The main window of the first instance comes to the front (restored when minimised) when another
// instance starts: the second one asks through a local socket named per user.
std::string NomActivationInstance();
void ActiverPremiereInstance(const std::string& classeFenetre, const std::string& titre);

// Installs what the main block gives the core: the message box, the skinned wait windows, the users
// base's hooks, the message pump and the activation of the first instance (part of the interface's
// start-up).
void InscrireBlocPrincipal();
