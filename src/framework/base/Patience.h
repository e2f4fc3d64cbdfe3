#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The wait windows of long work, reached from every layer. The core never draws them: the interface installs
// the routines that show the message while the work runs (and hide the window afterwards, even when the work
// throws); without them the work simply runs. Each entry point has its own hook, since the interface shows a
// different window for the plain family and the second one.
using TCrochetPatience = std::function<void(const std::string& message, const std::function<void()>& travail)>;
using TProcedureAvecDonnee = std::function<void(void* donnee)>;
using TCrochetPatienceAvecDonnee =
    std::function<void(const std::string& message, const TProcedureAvecDonnee& travail, void* donnee)>;

// A progress window as long work drives it; counted: it goes when its last holder lets it go.
class IPatience {
public:
    virtual ~IPatience() = default;
    virtual bool Interrompu() = 0;
    virtual void FixerTexteInfoProgression(const std::string& texte) = 0;
    virtual void FixerValeur(uint32_t valeur) = 0;
    virtual void FixerValeurMin(uint32_t valeur) = 0;
    virtual void FixerValeurMax(uint32_t valeur) = 0;
    virtual void Avancer(uint32_t pas) = 0;
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
};

// What a progress window shows (a set of bits).
enum TQxPatienceOption : uint32_t {
    QxPOAvecInterruption = 0x01,
    QxPOInfinie = 0x02,
    QxPOPourcentageProgression = 0x04,
    QxPOChiffreProgression = 0x08,
    QxPOAfficherRestant = 0x10,
    QxPODecroissant = 0x20,
    QxPOInfoSecondaire = 0x40,
    QxPOActualisationSurTimer = 0x80,
};
using TQxPatienceOptions = uint32_t;

// Runs the procedure `nombre` times under a window that counts down the runs left.
using TCrochetAttenteCompteur =
    std::function<void(const std::string& texte, const std::function<void()>& procedure, uint32_t nombre)>;

using TCreationPatience =
    std::function<std::shared_ptr<IPatience>(const std::string& message, TQxPatienceOptions options)>;

struct CrochetsPatience {
    TCrochetPatience Executer;
    VOK_PAR_INTERFACE(Executer, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    TCrochetPatience ExecuterAvecDonnee;
    VOK_PAR_INTERFACE(ExecuterAvecDonnee, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    TCrochetPatience Executer2;
    VOK_PAR_INTERFACE(Executer2, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    TCrochetPatienceAvecDonnee Executer2AvecDonnee;
    VOK_PAR_INTERFACE(Executer2AvecDonnee, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    TCrochetPatience Executer2Methode;
    VOK_PAR_INTERFACE(Executer2Methode, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    TCrochetPatienceAvecDonnee Executer2MethodeAvecDonnee;
    VOK_PAR_INTERFACE(Executer2MethodeAvecDonnee, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    // The progress window; without it, one that shows nothing and is never interrupted.
    TCreationPatience CreerPatience;
    VOK_PAR_INTERFACE(CreerPatience, "shell/BlocPrincipal", "l'interface (boîtes, fenêtre d'attente, pompe des messages)");
    // The counting window of the placement and the repartition.
    TCrochetAttenteCompteur AttendreAvecCompteur;
    VOK_PAR_INTERFACE(AttendreAvecCompteur, "controls/waits/Patienc3", "la fenêtre d'attente à compteur");
};
VOK_CROCHETS(CrochetsPatience, Executer, ExecuterAvecDonnee, Executer2, Executer2AvecDonnee, Executer2Methode,
             Executer2MethodeAvecDonnee, CreerPatience, AttendreAvecCompteur);
CrochetsPatience& CrochetsDeLaPatience();

// Runs the routine while a wait window shows the message; the routine's exception passes through.
void ExecuterSousPatience(const std::string& message, const std::function<void()>& routine);
void ExecuterSousPatienceAvecDonnee(const std::string& message, const std::function<void()>& methode);
// The same under the second, smaller wait window.
void ExecuterSousPatience2(const std::string& message, const std::function<void()>& routine);
void ExecuterSousPatience2AvecDonnee(const std::string& message, const TProcedureAvecDonnee& routine, void* donnee);
void ExecuterSousPatience2Methode(const std::string& message, const std::function<void()>& methode);
void ExecuterSousPatience2MethodeAvecDonnee(const std::string& message, void* argument,
                                            const TProcedureAvecDonnee& methode);

// Runs the procedure `nombre` times while a window counts the runs left; without the window, plainly. The
// procedure's exception passes through and ends the runs.
void AttendreAvecCompteur(const std::string& texte, const std::function<void()>& procedure, uint32_t nombre);

// A progress window for long work, not yet shown.
std::shared_ptr<IPatience> CreerPatience(const std::string& message, TQxPatienceOptions options = QxPOInfinie);
