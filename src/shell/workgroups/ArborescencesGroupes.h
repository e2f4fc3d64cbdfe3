#pragma once

#include "framework/base/Crochets.h"
#include "shell/workgroups/GroupesDeTravailVOK.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The trees of the workgroups: one literal table per workgroup, a row per tab and a row per display, read
// by the workgroups' constructors in table order. Rows keep the wording of the design tables (visibility
// rules, selection handlers and the last column's options), which the constructors read.

// A tab: id (" (first)" marks the tab shown on first entry), title and short title keys, genre ("none" or
// a number), visibility rule, what a selection does.
struct TLigneOnglet {
    const char* Onglet;
    const char* Titre;
    const char* TitreCourt;
    const char* Genre;
    const char* Visible;
    const char* SurSelection;
};

// A display: the eleven columns.
struct TLigneAffichage {
    const char* Onglet;
    const char* Affichage;
    const char* Titre;
    const char* Description;
    const char* Image;
    const char* ClasseFiche;
    const char* ClasseListe;
    uint8_t Genre;
    uint8_t Nature;
    uint8_t Periodes;
    const char* Autres;
};

struct TTableGroupe {
    const char* Groupe;
    std::span<const TLigneOnglet> Onglets;
    std::span<const TLigneAffichage> Affichages;
};

// The eight workgroups whose trees the shell builds (the GEP workgroup is its exchange's).
std::span<const TTableGroupe> TablesGroupesDeTravail();
const TTableGroupe* TableGroupe(std::string_view groupe);

// ---- visibility rules ----
enum class TRegleVisibilite : uint8_t {
    Inconnue,
    Toujours,
    ElevesGeres,
    HorsConsultationEtOngletRepartition,
    DonneesPersoProfesseurs,
    DonneesPersoEleves,
    AbsencesParProfesseur,
    VSProfesseurs,
    // Workgroups:
    StructuresTRMD,
    AbsencesSemaine,
    Conseils,
    Rencontres,
    Services,
    CourrierSMS,
};
// The rule a table's wording names; Inconnue for any other text.
TRegleVisibilite RegleVisibilite(std::string_view texte);
bool RegleSatisfaite(TRegleVisibilite regle, const TContexteMAJArborescence& contexte);

// What the last column of a display row sets.
struct TAutresAffichage {
    uint16_t OptionsIntegration = 0;
    uint32_t GroupesMenuContextuel = 0;
    bool Courrier = false;
    uint8_t ArgumentCourrier = 0;
    bool SMS = false;
    uint8_t ArgumentSMS = 0;
    bool Premier = false;
    bool LargeurNecessaire = false;
    bool Pages = false;
    bool SourceParticipants = false;
    TRegleVisibilite Visible = TRegleVisibilite::Toujours;
};
// False on any option it does not know.
bool LireAutresAffichage(std::string_view texte, TAutresAffichage& autres);

// ---- the workgroups' classes ----
class TGroupeDeTravailDonnee : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailDonnee(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailAbsence : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailAbsence(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailConseil : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailConseil(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailPrevision : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailPrevision(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailPreparation : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailPreparation(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailService : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailService(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
class TGroupeDeTravailCourrier : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailCourrier(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
};
// The meetings: a user's entry needs students, guardians and courses, and creates the meeting form once.
class TGroupeDeTravailRencontre : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailRencontre(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
    ~TGroupeDeTravailRencontre() override;
    QWidget* FicheRencontre() const { return FFicheRencontre.get(); }

private:
    std::unique_ptr<QWidget> FFicheRencontre;
};

// The GEP workgroup: five list tabs titled after the first establishment's software; entered only with
// GEP data (exchange/gep/ui/GroupeDeTravailGEP holds its rules and its current establishment).
class TGroupeDeTravailGEP : public TGroupeDeTravailVOK {
public:
    TGroupeDeTravailGEP(TGroupesDeTravailVOK* groupes, const std::string& identifiant);
    ~TGroupeDeTravailGEP() override;
};

// Whether the base allows the meetings: students managed and present, guardians, courses, in that order;
// each refusal says why in a message box.
bool PeutGererRencontres();

// What the trees reach of units built later.
struct CrochetsGroupesDeTravail {
    // The user's preference that shows the repartition tab.
    std::function<bool()> AfficherOngletRepartition;
    // The service-repartition work tables rebuilt on the base's current structure.
    std::function<void()> ReconstruireTablesRepartition;
    // When the main base is loaded or closed: the department chosen for the department planning forgotten.
    std::function<void()> OublierDepartementPlanning;
    // When the base closes: the course and council sheets hidden, the course-resources context freed, the
    // councils planning reset.
    std::function<void()> CacherFicheCours;
    std::function<void()> CacherFicheConseils;
    std::function<void()> LibererContexteRessourcesCours;
    // Filled by courses/ui/ContexteRessourcesCours (LibererContexteRessourcesCours).
    std::function<void()> ReinitialiserPlanningConseils;
    // The multi-calculation window freed, even while it shows.
    std::function<void()> LibererFicheMultiCalcul;
};
VOK_CROCHETS(CrochetsGroupesDeTravail, AfficherOngletRepartition, ReconstruireTablesRepartition,
             OublierDepartementPlanning, CacherFicheCours, CacherFicheConseils,
             LibererContexteRessourcesCours, ReinitialiserPlanningConseils, LibererFicheMultiCalcul);
CrochetsGroupesDeTravail& CrochetsDesGroupesDeTravail();

// Each form and list class of the trees, declared with the unit that will enter its factory.
void DeclarerClassesDesArborescences();
// Every class name the trees use (forms, lists and the meeting form).
std::vector<std::string> ClassesDesArborescences();
