#pragma once

#include <QtCore/QPointer>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class QWidget;
class TQxMenuItem;
struct AttenteCrochet;

// The commands of the main menus by item name. A later subsystem makes its items work by entering them
// here from its line of the interface's start-up; an item without an entry, or whose availability test says
// no, is greyed by the idle pass after the menu-state rules, and its shortcut then does nothing.

// When a command can run: its test, and what the wiring test names when it says no. The hook members the test
// reads (their addresses, found in the registry of hook structs with what each waits for), or the state that
// greys it by design (a setting, an item without work) in a few words.
struct TDisponibiliteCommande {
    TDisponibiliteCommande() = default;
    template <class F>
        requires(std::is_invocable_r_v<bool, F&> && !std::is_same_v<std::decay_t<F>, TDisponibiliteCommande>)
    TDisponibiliteCommande(F test) : Test(std::move(test))
    {
    }
    std::function<bool()> Test;
    std::vector<const void*> Crochets;
    const char* Condition = nullptr;

    explicit operator bool() const { return static_cast<bool>(Test); }
    bool operator()() const { return Test(); }
};

struct TCommande {
    // Given the chosen item (null from a button), so that items sharing the code tell themselves apart by tag.
    std::function<void(TQxMenuItem* element)> Executer;
    // True when every hook the handler calls is set; an empty test means always.
    TDisponibiliteCommande Disponible;
};

// An availability test true when every given hook member is set (they are read at each call).
template <class... F>
TDisponibiliteCommande DisponibleSi(const F&... membres)
{
    TDisponibiliteCommande d([&membres...] { return (static_cast<bool>(membres) && ...); });
    d.Crochets = {static_cast<const void*>(&membres)...};
    return d;
}

// A command greyed while `condition` (its wording for the wiring test) does not hold.
inline TDisponibiliteCommande DisponibleSous(const char* condition, std::function<bool()> test)
{
    TDisponibiliteCommande d(std::move(test));
    d.Condition = condition;
    return d;
}

class TTableDesCommandes {
public:
    void Inscrire(const std::string& nom, TCommande commande);
    void Retirer(const std::string& nom);
    const TCommande* Commande(std::string_view nom) const;
    // An entry exists and its test says yes.
    bool Disponible(std::string_view nom) const;
    // Runs the command when it is available; whether it ran.
    bool Executer(std::string_view nom, TQxMenuItem* element) const;
    // A button or a context-menu entry greyed with the command (its own state is left otherwise).
    void LierControle(QWidget* controle, const std::string& nom);
    // Greys every bound control whose command is not available.
    void GriserControlesIndisponibles() const;
    // The units whose hooks a command's test waits for (their VOK_ATTEND), which the wiring test names.
    void FixerAttentes(const std::string& nom, std::vector<const AttenteCrochet*> attentes);
    const std::vector<const AttenteCrochet*>& Attentes(std::string_view nom) const;

private:
    std::map<std::string, TCommande, std::less<>> FCommandes;
    std::vector<std::pair<QPointer<QWidget>, std::string>> FControles;
    std::map<std::string, std::vector<const AttenteCrochet*>, std::less<>> FAttentes;
};

TTableDesCommandes& TableDesCommandes();

// Enters a command for a while and puts back what was there (tests, a window taking the hand).
class [[nodiscard]] TInstallationCommande {
public:
    TInstallationCommande(std::string nom, TCommande commande);
    ~TInstallationCommande();
    TInstallationCommande(const TInstallationCommande&) = delete;
    TInstallationCommande& operator=(const TInstallationCommande&) = delete;

private:
    std::string FNom;
    bool FAvait = false;
    TCommande FAncienne;
};
