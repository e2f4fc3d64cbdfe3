#pragma once

#include "controls/gfx/ObjetsAffichage.h"
#include "framework/services/QxConstantes.h"

#include <cstdint>
#include <functional>
#include <string>

class QWidget;

// The two-level model of the parameters window: five groups of tabs, each tab naming the class of the page
// made when it becomes current. Made once at start-up, after the workgroups, and kept until the end; which
// group and tab are current survives between openings of the window.

// The pages are made by class name: each page's unit registers its class at start-up. A class not
// registered (its page not built yet) shows no page.
using TFabriquePageParametre = std::function<QWidget*(QWidget* proprietaire)>;
void InscrireClassePageParametre(const std::string& classe, TFabriquePageParametre fabrique);
void DesinscrireClassePageParametre(const std::string& classe);
// The factory registered for the class; empty when none (a test's stand-in puts it back).
TFabriquePageParametre FabriquePageParametre(const std::string& classe);
// Null when the class is not registered.
QWidget* CreerPageParametre(const std::string& classe, QWidget* proprietaire);

class TOngletParametre : public TOnglet {
public:
    // In a group of a TGroupesParametres, the tab asks that collection's query handler before its activation.
    TOngletParametre(TCollectionAffichage* onglets, std::string cle);

    // Empty: activating the tab shows no page.
    std::string ClassePage;
    // The kind of list the list page shows; -1 when the tab sets none.
    int32_t GenreListe = -1;
};

class TGroupesParametres : public TGroupesDeTravail {
public:
    // Empty, with the program's default colour set.
    TGroupesParametres();

    TJeuxCouleurs JeuCouleurs;

    // The five groups ETAB, GEN, PREF, PLAC, FAM with their tabs; ETAB and each group's first tab current.
    void Construire();
    // Kept and given to every group.
    void AppliquerJeuCouleurs(const TJeuxCouleurs& jeu);

    // The group and, when given, the tab selected as the window opens on them (without the user flag);
    // an unknown group or tab leaves the current ones.
    void Selectionner(const std::string& groupe, const std::string& onglet);
    // The tab of a group; null when either is unknown.
    TOngletParametre* OngletParametre(const std::string& groupe, const std::string& onglet) const;
    TOngletParametre* OngletCourant() const;

private:
    TGroupeDeTravail* CreerGroupe(const std::string& cle, const char* cleLibelle);
    TOngletParametre* CreerOnglet(TGroupeDeTravail* groupe, const std::string& cle, const char* cleLibelle,
                                  const char* classe, int32_t genreListe);
    void CreerGroupeEtablissement();
    void CreerGroupeGeneraux();
    void CreerGroupePreferences();
    void CreerGroupePlacement();
    void CreerGroupeFamilles();
};

// The query handler of every group and tab: a selection made by the user is refused while the selection
// dialog is visible.
void AutoriserActivationParametre(TObjetAffichage* objet, bool utilisateur, bool& accepte);

// The key of the group that owns a tab; empty for none.
std::string NomGroupeDeLOnglet(const TOnglet* onglet);

// The family kind that the family lists show (1 subjects, 2 teachers, 4 classes, 7 students), set by the
// family tabs as they become current.
extern uint8_t GenreFamilleListes;

// The application's model, null outside the program's run.
TGroupesParametres* GroupesParametres();
void FixerGroupesParametres(TGroupesParametres* groupes);
