#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TObject;
class TStream;
class TProprietes;
class TOptionsImpressionCommun;

// What a display's print command does: a print form, one of the four timetable print windows, or a planning
// procedure.
enum class ActionImpression : uint8_t { Formulaire = 0, Emploi = 1, Planning = 2 };
enum class VarianteEmploi : uint8_t { Emploi = 0, Conseils = 1, Permanence = 2, Indisponibilite = 3 };
enum class ProcedurePlanning : uint8_t { PlanningsRessources, PlanningPoles, ClassesSansCours, CoursAnnules };

// Flags of AjouterEmploi.
constexpr uint8_t EmploiHTML = 1;
constexpr uint8_t EmploiParSemaine = 2;
constexpr uint8_t EmploiPlanningGeneral = 4;

// The class names of the four timetable print windows, by variant.
const char* ClasseFenetreEmploi(VarianteEmploi variante);

// One definition.
struct TDefFormImpression {
    ActionImpression Action = ActionImpression::Formulaire;
    // Formulaire: the print form's class; Emploi: the window class of the variant.
    std::string ClasseFiche;
    std::string NomOptions;
    VarianteEmploi Variante = VarianteEmploi::Emploi;
    uint8_t GenreRessource = 0;
    bool HTML = false;
    bool ParSemaine = false;
    bool PlanningGeneral = false;
    ProcedurePlanning Procedure = ProcedurePlanning::PlanningsRessources;
    int32_t Tag = 0;
    // The display it prints: workgroup, tab and display ("VOK.GROUPE.ELEVE").
    std::string Cle;
};

// What the definitions ask of the display state and of the windows.
struct CrochetsDefinitionsImpression {
    // ---- the main window (filled with the shell's answers)
    // The path of the current display, empty when none.
    std::function<std::string()> CheminAffichageCourant;
    // The current display is the classes without lessons with the class names hidden.
    std::function<bool()> ClassesSansNom;
    // The resource of the current timetable display and its genre (0 teacher, 1 group, 2 class, 3 part, 4 room).
    std::function<bool(uint32_t& ressource, uint8_t& genre)> RessourceEmploiCourante;
    std::function<bool()> SessionConseilSelectionnee;
    // Printing is allowed by the rights in force.
    std::function<bool()> DroitImpression;
    // ---- the windows (printing/ui/CommandesImpression)
    // A form or window of that class can be made.
    std::function<bool(const std::string& classe)> FabriqueEnregistree;
    // Makes the form or window of the definition with its options and study-hall information, shows its refusal
    // or the window modally, frees it.
    std::function<void(const TDefFormImpression& definition, TProprietes* options, TObject* infoPermanence)>
        OuvrirFiche;
    // ---- planning procedures
    std::function<bool(ProcedurePlanning procedure)> PlanningDisponible;
    std::function<void(ProcedurePlanning procedure, int32_t tag)> ExecuterPlanning;
    // ---- the HTML supervision window, made again after a publication when it is free-standing
    std::function<void()> RecreerFicheHTML;
};
VOK_CROCHETS(CrochetsDefinitionsImpression, CheminAffichageCourant, ClassesSansNom, RessourceEmploiCourante,
             SessionConseilSelectionnee, DroitImpression, FabriqueEnregistree, OuvrirFiche, PlanningDisponible,
             ExecuterPlanning, RecreerFicheHTML);
CrochetsDefinitionsImpression& CrochetsDesDefinitionsImpression();

// For each display of the main window, what its print and publish commands do; the named option sets of the
// print forms.
class TDefinitionImpression {
public:
    TDefinitionImpression();
    ~TDefinitionImpression();
    TDefinitionImpression(const TDefinitionImpression&) = delete;
    TDefinitionImpression& operator=(const TDefinitionImpression&) = delete;

    void Initialiser();

    void AjouterFormulaire(const std::string& classe, const std::string& nomOptions, const std::string& affichage,
                           const std::string& onglet, const std::string& groupe);
    void AjouterEmploi(VarianteEmploi variante, uint8_t genre, const std::string& nomOptions,
                       const std::string& affichage, const std::string& onglet, const std::string& groupe,
                       uint8_t drapeaux);
    void AjouterPlanning(ProcedurePlanning procedure, int32_t tag, const std::string& affichage,
                         const std::string& onglet, const std::string& groupe);

    void DeclarerOptions(const std::string& nom);
    // None for a name never declared (or "AucunePropriete"); else its set, made empty on first use.
    TProprietes* OptionsDe(const std::string& nom);
    void LibererOptions();
    // The declared names in order, and whether each has a set.
    std::vector<std::pair<std::string, bool>> NomsOptions() const;

    const TDefFormImpression* Definition(const std::string& cle) const;
    const std::vector<std::pair<std::string, std::unique_ptr<TDefFormImpression>>>& Definitions() const
    {
        return FDefinitions;
    }
    // Registered, and its form, window or procedure is there.
    bool Imprimable(const std::string& cle) const;

    // The rights in force allow printing and publishing.
    bool ImpressionAutorisee() const;
    // The key of the current display, with ".SANSNOM" for the classes without lessons without names.
    std::string CleAffichageCourant() const;
    bool ImprimerAffichageCourant(bool verificationSeule);
    bool ImprimerAffichage(const std::string& groupe, const std::string& onglet, TObject* infoPermanence,
                           const std::string& affichage);
    bool PublierAffichageCourant();
    void Executer(const std::string& cle, TObject* infoPermanence);

    // The tree "PropsImpression" as a TLV block, on a stream (the preferences file) or in bytes.
    bool EnregistrerOptions(TStream& flux);
    bool EnregistrerOptions(std::string& flux);
    bool ChargerOptions(TStream& flux);
    bool ChargerOptions(const std::string& flux);

    TOptionsImpressionCommun& OptionsCommunes() { return *FOptionsCommunes; }
    // The publication mode the main menu set for the next print.
    bool DrapeauHTML = false;

private:
    void DeclarerPrevision();
    void DeclarerPreparation();
    void DeclarerEmploiDuTemps();
    void DeclarerServices();
    void DeclarerGEP();
    void DeclarerAbsences();
    void DeclarerConseils();
    void DeclarerRencontres();
    void DeclarerCourrier();
    void DeclarerImpressionsSpeciales();
    void DeclarerPlannings();
    void OuvrirImpressionEmploi(const TDefFormImpression& definition);
    void Ajouter(std::string cle, std::unique_ptr<TDefFormImpression> definition);

    std::unique_ptr<TOptionsImpressionCommun> FOptionsCommunes;
    std::vector<std::pair<std::string, std::unique_ptr<TDefFormImpression>>> FDefinitions;
    std::vector<std::pair<std::string, std::unique_ptr<TProprietes>>> FOptions;
};

// The program's one instance, made by InscrireDefinitionsImpression.
TDefinitionImpression& DefinitionsImpression();

// What the shell tells the definitions about the main window.
struct TEtatAffichageImpression {
    std::function<std::string()> CheminAffichageCourant;
    std::function<bool()> ClassesSansNom;
    std::function<bool(uint32_t& ressource, uint8_t& genre)> RessourceEmploiCourante;
    std::function<bool()> DroitImpression;
};
// Makes the definitions and fills the display-state hooks and the current display's resource of the prints.
void InscrireDefinitionsImpression(const TEtatAffichageImpression& etat);
