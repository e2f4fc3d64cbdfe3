#pragma once

#include "controls/lists/WinAffichage.h"

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TAffichageVOK;
class TFormAffichageVOK;
class TGroupesDeTravailVOK;
class TQxActionPublipostage;

// What a selection by ids changed.
namespace ChangementAffichage {
constexpr uint8_t Groupe = 1, Onglet = 2, Affichage = 4, Inaccessible = 8;
} // namespace ChangementAffichage

// Size steps of the working area: the position (1..10) of the largest threshold not above the size; 0 when
// the size is under every threshold.
int32_t ClasseDeTaille(const std::array<int32_t, 10>& seuils, int32_t taille);
extern const std::array<int32_t, 10> SeuilsLargeur;
extern const std::array<int32_t, 10> SeuilsHauteur;
// The sizing of a working area; a side under one pixel counts as step 1. `grandesPolices`: the system's
// fonts measure large (the 96 dpi flag of the main window).
TypeTailleAffichage TailleAffichagePour(int32_t largeur, int32_t hauteur, bool grandesPolices);

// Published by the layout for lists and display forms.
struct TEtapesTailleAffichage {
    int32_t Largeur = 1;
    int32_t Hauteur = 1;
};
extern TEtapesTailleAffichage EtapesTailleAffichage;
extern QSize TailleZoneAffichage;
extern uint8_t IndiceLargeurColonnes;
extern QSize TailleZoneListe;
extern QSize TailleInterieureListe;
extern QSize TailleZoneFiche;

// Builds the current display of the main window: leaves the previous one, creates the list window and the
// form of the new one in a fresh host panel and lays them out.
class TCompositionAffichage {
public:
    explicit TCompositionAffichage(TGroupesDeTravailVOK* groupes);
    ~TCompositionAffichage();

    TAffichageVOK* AffichageCourant() const { return FAffichageCourant; }
    TFormAffichageVOK* FicheCourante() const;
    QWidget* PanneauHote() const { return FPanneauHote.data(); }
    uint32_t PeriodeSauvee = 0;

    bool EstDisponible(const std::string& groupe, const std::string& onglet, const std::string& affichage) const;
    uint8_t Selectionner(const std::string& groupe, const std::string& onglet, bool forcer,
                         const std::string& affichage);
    // Null only leaves the current display. A failure is told and leaves no display.
    void ChangerAffichage(TAffichageVOK* affichage, QWidget* panneauArrondi);
    void Placer();
    void Actualiser(int32_t argument);
    // The current display's letter and SMS actions: available, and run with a source of their own.
    bool PublipostageCourrierPossible() const;
    bool PublipostageSMSPossible() const;
    bool LancerPublipostageCourrier();
    bool LancerPublipostageSMS();

    // The period chooser panel the layout shows under the display (the main menu form's); none until set.
    QPointer<QWidget> PanneauChoixPeriodes;

private:
    void LibererAffichage(bool suivant);
    void CreerAffichage();
    void EchangerPeriodeAffichee(const TAffichageVOK* ancien, const TAffichageVOK* nouveau);
    void ChangerSansProtection(TAffichageVOK* affichage, QWidget* panneauArrondi);

    TGroupesDeTravailVOK* FGroupes;
    TAffichageVOK* FAffichageCourant = nullptr;
    // Owned; a form that freed itself meanwhile (a second instance of a single-instance display replaces
    // the first) leaves it null.
    QPointer<TFormAffichageVOK> FFicheCourante;
    QPointer<QWidget> FPanneauHote;
    std::unique_ptr<QWidget> FListeCourante;
    // Made when the display shows, freed when it is left.
    std::unique_ptr<TQxActionPublipostage> FActionCourrier, FActionSMS;
};
