#pragma once

#include "framework/base/Crochets.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class TListeImages;
class TQxChoixPeriodes;
class TQxMainMenu;
class TQxMenuItem;
class TQxPopupMenu;
class TQxSkinPanel;
class TEcranPrincipal;

// The main menu form: the resident, never shown owner of the two main menus (MenuDebut without base,
// MenuCharge with one), of the recent-bases pop-up, of the timers and of the period strip. Its idle pass
// keeps the menus in step with the program; the commands themselves come from TableDesCommandes.

// What the main menu form reaches of units built after it.
struct CrochetsFicheMenus {
    // Step 3 of the idle pass: the menu-state snapshot built and applied to every item and button.
    std::function<void(bool baseOuverte)> AppliquerEtatMenus;
    // The resource selection window: whether it shows, and hiding it.
    std::function<bool()> SelectionVisible;
    std::function<void()> CacherSelection;
    // The welcome screen shown while no base is open.
    std::function<QWidget*()> CreerFicheLogo;
    // A remembered base opened from the File menu: the welcome screen hidden, and shown again after a failure.
    std::function<bool(const std::string& fichier)> OuvrirBaseMemorisee;
    // Step 4 of the idle pass when a re-sort was asked: the teacher or class list re-sorted and refreshed.
    std::function<void()> TrierListes;
    // The name of the management software of the base ("GEP", "STS" or "SCONET").
    std::function<std::string()> NomLogicielGestion;
    // Whether the base's parameters hold the MEF of the management software.
    std::function<bool()> MEFDuLogicielDeGestion;
    // The course selection of the timetable workgroup (Idents), and the course context refilled with courses.
    std::function<std::vector<uint32_t>()> SelectionCours;
    std::function<void(const std::vector<uint32_t>& cours)> RemplirContexteCours;
};
VOK_CROCHETS(CrochetsFicheMenus, AppliquerEtatMenus, SelectionVisible, CacherSelection, CreerFicheLogo,
             OuvrirBaseMemorisee, TrierListes,
             NomLogicielGestion, MEFDuLogicielDeGestion, SelectionCours, RemplirContexteCours);
CrochetsFicheMenus& CrochetsDeLaFicheMenus();

class TFicheMenus : public QWidget {
    Q_OBJECT

public:
    // FormCreate: `principale` is the main window, which shows MenuDebut from here.
    explicit TFicheMenus(QWidget* principale);
    // FormDestroy.
    ~TFicheMenus() override;

    TQxMainMenu* MenuCharge;
    TQxMainMenu* MenuDebut;
    TQxPopupMenu* PopupReouvrir;
    TQxSkinPanel* PanelChoixPeriodes;
    // The period chooser of the strip (shell/ChoixPeriodes).
    TQxChoixPeriodes* ChoixPeriodes = nullptr;
    // The save and archive timers are the archives unit's (settings/WinArchivageEtSauvegarde).
    QTimer* TimerHeure;

    // An item of either menu by name; null when unknown.
    TQxMenuItem* Element(const std::string& nom) const;

    // The idle pass, called when the message queue has drained.
    void PasseInactivite();
    // Closes an open in-place entry and hides the selection window before a menu opens.
    void SortieEditionListe();
    // Rebuilds and fills the three recent-bases lists.
    void ReconstruireMenusBasesRecentes();
    // Reopens remembered base number `Tag` of the item.
    void RechargerBaseNumeroClick(TQxMenuItem* element);
    // Checks exactly the language item whose tag is `langue` (none for 0).
    void CocherLangue(int32_t langue);
    // The main window's menu, buttons and idle handlers follow the main base (loaded or not).
    void SuivreBasePrincipale();

    // ---- deferred commands ----
    // The start of a deferring handler `code` (any address that names it): true when it runs now; otherwise the
    // entry was asked to end, the selection hidden, and `rejouer` runs at an idle pass with no entry open.
    bool DebutCommandeDifferee(const void* code, std::function<void()> rejouer);
    // The start of a handler that only clears a pending copy of itself.
    void EffacerCommandeEnAttente(const void* code);
    bool CommandeEnAttente() const { return FAttente.Code != nullptr; }
    // Makes `rejouer` the pending command in place of any other: it runs at the next idle pass with no entry
    // open (the welcome screen's buttons).
    void MettreCommandeEnAttente(const void* code, std::function<void()> rejouer)
    {
        FAttente = {code, std::move(rejouer)};
    }

    // ---- remembered course selection ----
    // Before another workgroup is activated: copied when the timetable workgroup is current, else rebuilt.
    void MemoriserSelectionCours(bool groupeVokCourant);
    void ViderSelectionCoursMemorisee() { FSelectionCours.clear(); }
    const std::vector<uint32_t>& SelectionCoursMemorisee() const { return FSelectionCours; }

    // A re-sort of the lists is asked (a resource update); done at the next idle pass.
    void DemanderTriListes() { FTriDemande = true; }
    // Period-choice mode: 1 whole year, 2 once a period was chosen.
    int32_t ModeChoixPeriode = 1;
    // True when the current display's genre is a resource timetable (written by the menu state).
    bool EmploiDuTempsRessource = false;

    QWidget* FicheLogo = nullptr;
    std::array<std::vector<QPointer<TQxMenuItem>>, 3> ElementsBasesRecentes;

private:
    void Creer(QWidget* principale);
    void CreerMenus();
    void CreerImages();
    void AppliquerRaccourcisDeLangue();
    void AppliquerLibelles();
    void AjustementsFixes();
    void GriserCommandesIndisponibles();
    void LierBoutons(TEcranPrincipal& ecran);

    struct Attente {
        const void* Code = nullptr;
        std::function<void()> Rejouer;
    } FAttente;
    std::map<std::string, TQxMenuItem*, std::less<>> FElements;
    std::unique_ptr<TListeImages> FImages;
    std::unique_ptr<TListeImages> FImagesDebut;
    std::vector<uint32_t> FSelectionCours;
    bool FTriDemande = false;
    QPointer<QWidget> FPrincipale;
    // The menus live in the main window; whichever goes first frees them.
    QPointer<TQxMainMenu> FGardeCharge;
    QPointer<TQxMainMenu> FGardeDebut;
};

// The main menu form, null outside the program's run.
TFicheMenus* FicheMenus();

// The language items' check: the number of the module's string "1036" (0 when not a number).
int32_t LangueDuModule();

// Installs the main menu form's hooks of the units below it (part of the interface's start-up).
void InscrireFicheMenus();
