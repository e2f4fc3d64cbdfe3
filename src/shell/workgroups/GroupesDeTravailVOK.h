#pragma once

#include "controls/lists/FormAffichageVOK.h"
#include "controls/gfx/ObjetsAffichage.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "settings/InfosBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QWidget;
class TCompositionAffichage;
class TErreurStatut;
class TFormAffichageVOK;
class TGroupesDeTravailVOK;
class TNoeudXML;

// The program's workgroups, tabs and displays over the workspace model: the nine workgroups of the strip,
// their colour sets and settings element, how a display names the classes of its form and list, and the
// handlers every object of the tree shares.

// ---- shared state ----
// The number of the workgroup last selected by the user; 0 before the first.
extern uint8_t NumeroGroupeDeTravailCourant;
// The genre of the last tab that activated its genre.
extern uint8_t GenreOngletCourant;

// The context-menu command groups of the lists (bit g: group g of the shared table).
namespace MenusContextuels {
constexpr uint32_t M1 = 262466, M2 = 4232456, M3 = 524866, M4 = 2097219, M5 = 1048836, M6 = 18528;
} // namespace MenusContextuels

// Given to every update handler of the tree: what the visibility rules read.
struct TContexteMAJArborescence {
    bool BaseChargee = false;
    bool GestionEleves = false;
    bool OngletRepartition = false;
    bool Consultation = false;
    // The rights of the consultation mode in force (read in consultation only).
    bool DonneesPersoProfesseurs = false;
    bool DonneesPersoEleves = false;
    bool AbsencesSemaine = false;
    bool AbsencesParProfesseur = false;
    bool StructuresTRMD = false;
    bool Conseils = false;
    bool Rencontres = false;
    bool Services = false;
    bool VSProfesseurs = false;
    bool CourrierSMS = false;
};
// The context of the program as it stands: the main base, its parameters, the consultation rights.
TContexteMAJArborescence ContexteArborescenceCourant(bool baseChargee);

class TOngletVOK;
class TAffichageVOK;
class TQxbsSkinData;

class TGroupeDeTravailVOK : public TGroupeDeTravail {
public:
    // Adds itself to the workgroups; every selection of it is first asked of PeutChanger.
    TGroupeDeTravailVOK(TGroupesDeTravailVOK* groupes, const std::string& identifiant);

    uint8_t Numero = 0;
    TJeuxCouleurs JeuxCouleursParDefaut;

    TGroupesDeTravailVOK* Groupes() const;
    // The grey set while the grey display is on, else the workgroup's own.
    TJeuxCouleurs JeuxCouleurs() const override;
    const TJeuxCouleurs& JeuxCouleursPropres() const { return FPropres; }
    // No effect while the grey display is on.
    void FixerJeuxCouleurs(const TJeuxCouleurs& jeu);
    void ForcerJeuxCouleurs(const TJeuxCouleurs& jeu);
    void FixerJeuxCouleursParDefaut(const TJeuxCouleurs& jeu);

    virtual TErreurStatut* LireXML(TNoeudXML element);
    virtual TErreurStatut* EcrireXML(TNoeudXML parent) const;

private:
    TJeuxCouleurs FPropres;
};

class TOngletVOK : public TOnglet {
public:
    TOngletVOK(TGroupeDeTravailVOK* groupe, const std::string& identifiant);

    // Resource kind of the tab (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms); 255 none.
    uint8_t Genre = 255;

    void ActiverGenre(bool activer) const;
    // With a current display of non-zero nature: selects this tab's first display of that nature, not as a
    // user action and without ancestors.
    void SelectionnerMemeNature();
};

class TAffichageVOK : public TAffichage {
public:
    TAffichageVOK(TOngletVOK* onglet, const std::string& identifiant);

    // 0 never the period chooser, 1 with several calendars or periods, 2 as 1 when the form agrees.
    uint8_t ModePeriodes = 0;
    uint8_t Nature = 0;
    std::string ClasseFiche;
    uint8_t Genre = 0;
    std::string ClasseListe;
    bool FicheALargeurNecessaire = false;
    uint16_t OptionsIntegration = 0;
    uint32_t GroupesMenuContextuel = 0;
    std::string ClasseInfosPublipostage = "TInfosPublipostageFromAffichageListe";
    std::string ClasseActionCourrier;
    uint8_t ArgumentActionCourrier = 0;
    std::string ClasseActionSMS;
    uint8_t ArgumentActionSMS = 0;

    void FixerClasseFiche(const std::string& classe) { ClasseFiche = classe; }
    // The form built for it: its own, or for a display marked so, while its own is not built yet and its list
    // is, the plain list display (the list shown alone); empty when neither can be built.
    std::string ClasseFicheConstruite() const;
    TOngletVOK* OngletVOK() const;
    TGroupeDeTravailVOK* GroupeDeTravailVOK() const;
    // Whether the period chooser shows for it: several calendars, or one with several periods, a non-zero
    // mode, and for mode 2 a form that accepts it.
    bool AvecChoixPeriodes(const TFormAffichageVOK* fiche) const;
};

// The identity sheets whose form shows pages: the page the user last showed.
class TAffichageVOKTabs : public TAffichageVOK {
public:
    using TAffichageVOK::TAffichageVOK;
    int32_t PageActive = 0;
};

class TGroupesDeTravailVOK : public TGroupesDeTravail {
public:
    TGroupesDeTravailVOK();
    ~TGroupesDeTravailVOK() override;

    // The nine workgroups in the strip's order, each with its tabs and displays; without the trees, the
    // bare records (tests build small trees of their own on them).
    void CreerGroupesDeTravail(bool avecArborescences = true);

    TCompositionAffichage* Composition() const { return FComposition.get(); }
    bool AffichageEnGris = false;
    const TJeuxCouleurs& JeuxCouleursFenetre() const { return FJeuxCouleursFenetre; }
    // Also given to skin 1 when it exists.
    void FixerJeuxCouleursFenetre(const TJeuxCouleurs& jeu);

    TGroupeDeTravailVOK* GroupeVOK(const std::string& identifiant) const;
    TGroupeDeTravailVOK* GroupeVOKParNumero(uint8_t numero) const;

    // Cached on first use; never null (a missing picture gives a blank one).
    QImage* ImageAffichage(const std::string& nom);
    size_t NombreImages() const { return FImages.size(); }

    // Recomputes the visible and enabled flags of the tree; a display whose form class has no factory is
    // disabled, and so are a tab without an enabled display and a workgroup without an enabled tab.
    void MettreAJourArborescence(bool& change);
    void MettreAJourArborescence(bool& change, bool baseChargee);
    void MettreAJourArborescence(bool& change, const TContexteMAJArborescence& contexte);

    TAffichageVOK* AffichageCourant() const;
    TFormAffichageVOK* FicheAffichageCourante() const;
    void ChangerAffichage(TAffichageVOK* affichage, QWidget* hote);
    bool EstAffichageDisponible(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
    uint8_t SelectionnerAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                                  const std::string& affichage);
    void ReplacerAffichage();
    void ActualiserAffichage(int32_t argument);

    bool EstGroupeCourant(const std::string& groupe) const;
    bool EstOngletCourant(const std::string& groupe, const std::string& onglet) const;
    bool EstAffichageCourant(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
    std::string OngletDeGenre(const std::string& groupe, uint8_t genre) const;

    TErreurStatut* LireXML(TNoeudXML element);
    TErreurStatut* EcrireXML(TNoeudXML element) const;

    // The veto of every object of the tree: an open in-place entry is ended without validation and the
    // change refused; without one the change goes ahead.
    static void PeutChanger(TObjetAffichage* objet, bool effectif, bool& accepte);

private:
    std::unique_ptr<TCompositionAffichage> FComposition;
    TJeuxCouleurs FJeuxCouleursFenetre;
    std::vector<std::pair<std::string, std::unique_ptr<QImage>>> FImages;
};

// The id's default colour set, number and selection handler, and its title keys unless told not to.
void DecrireGroupeDeTravail(TGroupeDeTravailVOK* groupe, bool titres);

// The selection handler of eight workgroups: a user's selection makes it the current workgroup number.
void SurSelectionGroupeDeTravail(TObjetAffichage* objet, bool effectif, bool cible);

// Colour sets in the settings element: seven "COULEUR" with "NOM" and "TCOLOR" (hexadecimal).
TErreurStatut* EcrireJeuxCouleursXML(TNoeudXML parent, const char* nom, const TJeuxCouleurs& jeu);
// Starts from `jeu`; the error "Jeux de couleurs non reconnu" when the result is no predefined set.
TErreurStatut* LireJeuxCouleursXML(TNoeudXML element, TJeuxCouleurs& jeu);

// The program's workgroups (owned by the application object); null outside the program's run.
TGroupesDeTravailVOK* GroupesDeTravailVOK();
void FixerGroupesDeTravailVOK(TGroupesDeTravailVOK* groupes);

// What the workgroups reach of the application object and of the main window, both built above them (the
// shell fills it).
struct CrochetsApplicationGroupes {
    // The application object's workgroups; null before it exists.
    std::function<TGroupesDeTravailVOK*()> GroupesDeTravail;
    // The application object shows a display by its path, forced or not; false when it fell back on another.
    std::function<bool(const std::string& chemin, bool forcer)> AfficherAffichageParChemin;
    // The application's forms skin (1); null before the application object exists.
    std::function<TQxbsSkinData*()> SkinFiches;
    // The consultation rights in force.
    std::function<DroitsConsultation()> DroitsConsultationCourants;
    // The main window's caption made again (after an opening: the base's name).
    std::function<void()> RafraichirTitre;
    // The screen takes the small fonts (chosen at start from its resolution); true while unset.
    std::function<bool()> PetitesPolices;
};
VOK_CROCHETS(CrochetsApplicationGroupes, GroupesDeTravail, AfficherAffichageParChemin, SkinFiches,
             DroitsConsultationCourants, RafraichirTitre, PetitesPolices);
CrochetsApplicationGroupes& CrochetsDeLApplicationGroupes();

// The unit's line of the interface's start-up: the hooks of the grids and of the kernel that read the
// current display.
void InscrireGroupesDeTravail();
