#pragma once

#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAffichage;
class TAffichageVOK;

// A display that shows a period of the school year: the shell tells it, when it is current, that the year's first
// or last day changed.
class IDatesAnneeScolaire {
public:
    virtual ~IDatesAnneeScolaire() = default;
    virtual void DatesAnneeScolaireChangees() = 0;
};

// The base of every display shown in the main window's working area: the composition places it, enters
// and leaves it, and moves its hosted control into the display's panel.
class TFormAffichageVOK : public QWidget {
    Q_OBJECT

public:
    explicit TFormAffichageVOK(QWidget* parent = nullptr);
    ~TFormAffichageVOK() override;

    // Set by the composition; none before.
    TAffichageVOK* Affichage = nullptr;

    // Keeps the sizing and gives the hosted control the rectangle.
    virtual void Placer(const TypeTailleAffichage& tailles, const TRectangleAffichage& rectangle);
    virtual void Entrer() {}
    virtual void Sortir() {}
    virtual void Actualiser(int32_t /*argument*/) {}
    // The hosted control when known, else the form's first child widget.
    virtual QWidget* ControleHeberge();
    virtual void MontrerDans(QWidget* parent);
    virtual void Cacher();
    virtual int32_t Valeur0() { return 0; }
    virtual bool VisibleEnEntrant() { return true; }
    // Reduces the available size (in and out) to what the display needs; the base takes it all.
    virtual void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur);
    virtual bool AccepteChoixPeriodes() { return true; }
    // The display object's title; empty without one.
    virtual std::string Titre() const;
    // The workspace object of the display; null without one.
    TAffichage* ObjetAffichage() const;

    const TypeTailleAffichage& Tailles() const { return FTailles; }

    // Frees the form the reference held (withdrawn from the deferred release first), then stores this one.
    void RemplacerInstance(QPointer<TFormAffichageVOK>& reference);
    // Name and count 1: "name - title"; count other than 0 and 1: "count label - title"; else the title.
    std::string TitreAffichage(const std::string& nom, int32_t nombre, const std::string& libellePluriel) const;
    // Kind 5: groups and components; other kinds: classes and parts (see the implementation).
    std::string TitreAvecDecompte(int32_t genre, uint8_t genreRessource, int32_t groupes, int32_t parties,
                                  int32_t classes, int32_t nombre) const;

protected:
    QPointer<QWidget> FControleHeberge;
    TypeTailleAffichage FTailles;
};

// ---- display classes by name ----
// A display's form and list window are made by class name. Each subsystem enters its classes from its line
// of the interface's start-up; a display whose form class has none stays disabled.
using TFabriqueAffichage = std::function<std::unique_ptr<QWidget>()>;
void InscrireClasseAffichage(const std::string& nom, TFabriqueAffichage fabrique);
bool ClasseAffichageInscrite(const std::string& nom);
// Null for an empty name or a class without factory.
std::unique_ptr<QWidget> CreerClasseAffichage(const std::string& nom);
// A class that a tree names before its subsystem is built: where its factory will live under src/ and who.
void DeclarerClasseAffichageAttendue(const std::string& nom, const std::string& unite, const std::string& qui);
struct TClasseAffichageAttendue {
    std::string Nom;
    std::string Unite;
    std::string Qui;
};
// The declared classes still without factory, in declaration order (the wiring test lists them).
std::vector<TClasseAffichageAttendue> ClassesAffichageEnAttente();
// Tests only: forgets one factory (a display of that class then stays disabled), one declaration.
void RetirerClasseAffichage(const std::string& nom);
void OublierClasseAffichageAttendue(const std::string& nom);
