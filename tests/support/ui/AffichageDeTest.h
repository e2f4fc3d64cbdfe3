#pragma once

#include "controls/lists/WinAffichage.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

namespace vok::test {

// A display of the main window's workgroups made the current one while the guard lives, as when the user is
// on it (its form shown in a pane of the test's own); the workgroups are put back to none at the end, and
// what showing a display publishes for the lists (the current workgroup's number, their columns' context,
// and the layout's sizes and steps, their widths' class) to what it was.
class AffichageDeTest {
public:
    AffichageDeTest(const char* groupe, const char* onglet, const char* nom)
    {
        FGroupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&FGroupes);
        FPanneau.resize(1100, 800);
        TGroupeDeTravailVOK* g = FGroupes.GroupeVOK(groupe);
        TOnglet* o = g != nullptr ? g->Onglets()->OngletParNom(onglet) : nullptr;
        auto* affichage = o != nullptr ? dynamic_cast<TAffichageVOK*>(o->Affichages()->AffichageParNom(nom)) : nullptr;
        if (affichage != nullptr)
            FGroupes.ChangerAffichage(affichage, &FPanneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ~AffichageDeTest()
    {
        FGroupes.ChangerAffichage(nullptr, &FPanneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        NumeroGroupeDeTravailCourant = FNumeroAvant;
        EtapesTailleAffichage = FEtapesAvant;
        TailleZoneAffichage = FZoneAvant;
        IndiceLargeurColonnes = FIndiceAvant;
        TailleZoneListe = FListeAvant;
    }
    AffichageDeTest(const AffichageDeTest&) = delete;
    AffichageDeTest& operator=(const AffichageDeTest&) = delete;

    // The form of the display, null when the display is not found or has no form.
    TFormAffichageVOK* Fiche() const { return FGroupes.FicheAffichageCourante(); }

private:
    uint8_t FNumeroAvant = NumeroGroupeDeTravailCourant;
    TEtapesTailleAffichage FEtapesAvant = EtapesTailleAffichage;
    QSize FZoneAvant = TailleZoneAffichage, FListeAvant = TailleZoneListe;
    uint8_t FIndiceAvant = IndiceLargeurColonnes;
    TGroupesDeTravailVOK FGroupes;
    QWidget FPanneau;
};

} // namespace vok::test
