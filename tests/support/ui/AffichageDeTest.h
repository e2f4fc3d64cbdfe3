#pragma once

#include "controls/lists/FormAffichageVOK.h"
#include "controls/lists/WinAffichage.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include <memory>
#include <string>
#include <vector>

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

// Where the user stands for the menus' commands: a display of the program's workgroups made the current one by
// their own change of display, so that the current display, its workgroup's number and the genre are read as
// the program reads them. The display is found by its path in the real tree (a tab or display that the tree
// lacks is added to its workgroup), takes the given genre and shows a bare form: these tests run the commands,
// not the display's own window. Everything is put back at the end, as AffichageDeTest does.
class LieuDeTest {
public:
    LieuDeTest(const std::string& chemin, uint8_t genre)
    {
        InscrireClasseAffichage(ClasseFiche, []() -> std::unique_ptr<QWidget> {
            auto fiche = std::make_unique<TFormAffichageVOK>();
            new QWidget(fiche.get());
            return fiche;
        });
        FGroupes.CreerGroupesDeTravail(true);
        FixerGroupesDeTravailVOK(&FGroupes);
        const std::vector<std::string> ids = TCollectionAffichage::DecouperChemin(chemin);
        TGroupeDeTravailVOK* g = ids.empty() ? nullptr : FGroupes.GroupeVOK(ids[0]);
        if (g == nullptr || ids.size() < 3)
            return;
        auto* o = dynamic_cast<TOngletVOK*>(g->Onglets()->OngletParNom(ids[1]));
        if (o == nullptr)
            o = new TOngletVOK(g, ids[1]);
        auto* affichage = dynamic_cast<TAffichageVOK*>(o->Affichages()->AffichageParNom(ids[2]));
        if (affichage == nullptr)
            affichage = new TAffichageVOK(o, ids[2]);
        affichage->Genre = genre;
        affichage->ClasseFiche = ClasseFiche;
        affichage->ClasseListe.clear();
        FGroupes.ChangerAffichage(affichage, &FPanneau);
        // The number its workgroup publishes when entered; the entry's own questions (the GEP workgroup's, the
        // meetings') are not what these tests run.
        NumeroGroupeDeTravailCourant = g->Numero;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ~LieuDeTest()
    {
        FGroupes.ChangerAffichage(nullptr, &FPanneau);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FixerGroupesDeTravailVOK(nullptr);
        RetirerClasseAffichage(ClasseFiche);
        NumeroGroupeDeTravailCourant = FNumeroAvant;
        EtapesTailleAffichage = FEtapesAvant;
        TailleZoneAffichage = FZoneAvant;
        IndiceLargeurColonnes = FIndiceAvant;
        TailleZoneListe = FListeAvant;
    }
    LieuDeTest(const LieuDeTest&) = delete;
    LieuDeTest& operator=(const LieuDeTest&) = delete;

    TFormAffichageVOK* Fiche() const { return FGroupes.FicheAffichageCourante(); }

private:
    static constexpr const char* ClasseFiche = "TFicheLieuDeTest";
    uint8_t FNumeroAvant = NumeroGroupeDeTravailCourant;
    TEtapesTailleAffichage FEtapesAvant = EtapesTailleAffichage;
    QSize FZoneAvant = TailleZoneAffichage, FListeAvant = TailleZoneListe;
    uint8_t FIndiceAvant = IndiceLargeurColonnes;
    TGroupesDeTravailVOK FGroupes;
    QWidget FPanneau;
};

} // namespace vok::test
