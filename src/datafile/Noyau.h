#pragma once

#include "framework/base/Crochets.h"

#include <functional>
#include <string>

// Kernel utilities: the section hooks around changes of records, the message pump of long work and
// the single-instance check of the program.

// Called by every table unit before and after adding, changing or deleting records (callers give
// 1, 1 and 0). They do nothing and cannot fail; they are installed as the data-change hooks at start.
void DebutSectionReseau(bool, bool);
void FinSectionReseau(bool);

using TActivationInstance = std::function<void(const std::string& classeFenetre, const std::string& titre)>;

// The routines around the pump, set once the main window shows (saving and restoring the current
// record of every table), and the pump itself, installed by the interface; and the activation of the
// first instance when a second one starts. Unset ones are skipped.
struct CrochetsPompeMessages {
    std::function<void()> Avant;
    VOK_PAR_INTERFACE(Avant, "shell/BlocPrincipal", "la pompe des messages du bloc principal");
    std::function<void()> Pompe;
    VOK_PAR_INTERFACE(Pompe, "shell/BlocPrincipal", "la pompe des messages du bloc principal");
    std::function<void()> Apres;
    VOK_PAR_INTERFACE(Apres, "shell/BlocPrincipal", "la pompe des messages du bloc principal");
    TActivationInstance ActivationPremiereInstance;
    VOK_PAR_INTERFACE(ActivationPremiereInstance, "shell/BlocPrincipal", "la pompe des messages du bloc principal");
};
VOK_CROCHETS(CrochetsPompeMessages, Avant, Pompe, Apres, ActivationPremiereInstance);
CrochetsPompeMessages& CrochetsDeLaPompeMessages();

// Lets the interface breathe during long work: before hook, pending messages, after hook.
void TraiterMessagesAttente();

// The instance name of the program: "VOK", its version "2007" and the language.
std::string NomInstanceProgramme(const std::string& langue = "fr");

// True when another instance of that name already runs: the first one is then asked to show itself
// (through the activation the interface installs). Otherwise this process holds the instance for
// its whole life and the answer is false. An empty name is the program's file name; the lock file
// lives in the user's runtime folder.
bool InstanceDejaLancee(const std::string& nomInstance = std::string(), const std::string& classeFenetre = std::string());
