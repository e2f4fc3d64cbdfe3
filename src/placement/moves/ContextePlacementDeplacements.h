#pragma once

// What a placement works with that the units placing and evaluating one course own, over the model's part:
// the state of the run they read, the state of the one road, the list of the courses to evaluate again,
// the list of those to re-place and the arrangements of volatile sons.

#include "placement/model/ContextePlacementModele.h"
#include "placement/moves/EtatCalcul.h"
#include "placement/moves/EtatPlacementCours.h"
#include "placement/moves/WinCousi.h"
#include "settings/PreferencesUtilisateur.h"

// The father whose volatile sons are arranged, as the arrangements last loaded it (WinCoursVolatils).
struct TFamilleVolatils;
struct TLibererFamilleVolatils {
    void operator()(TFamilleVolatils* famille) const;
};

// What one unit keeps from one call to the next, of a type that unit alone knows: made on its first use
// from the context handed in, freed with the context. Each holder serves one unit and one type.
class TGardesUnite {
public:
    TGardesUnite() = default;
    ~TGardesUnite()
    {
        if (FLiberer)
            FLiberer(FObjet);
    }
    TGardesUnite(const TGardesUnite&) = delete;
    TGardesUnite& operator=(const TGardesUnite&) = delete;

    template <class T>
    T& Obtenir()
    {
        if (FObjet == nullptr) [[unlikely]] {
            FObjet = new T;
            FLiberer = [](void* objet) { delete static_cast<T*>(objet); };
        }
        return *static_cast<T*>(FObjet);
    }

private:
    void* FObjet = nullptr;
    void (*FLiberer)(void*) = nullptr;
};

struct TContextePlacementDeplacements : TContextePlacementModele {
    TContextePlacementDeplacements();
    ~TContextePlacementDeplacements() override;

    TEtatCalcul Calcul;
    TEtatPlacementCours Placement;
    // The preferences the context follows, the user's unless a context of its own is handed others:
    // "Ne pas dépositionner les cours verrouillés".
    const TPreferencesUtilisateur* Preferences = &PreferencesUtilisateur();
    bool NePasDepositionnerCoursVerrouilles() const { return Preferences->NePasDepositionnerCoursVerrouilles; }
    TListeReevaluation Reevaluation;
    TEnsembleCours CoursAReplacer;
    // The arrangements of the volatile sons of the father last evaluated, and the table each arrangement
    // is evaluated in, kept from one arrangement to the next.
    TArrangementsFils Arrangements;
    std::unique_ptr<TFamilleVolatils, TLibererFamilleVolatils> FamilleVolatils;
    std::unique_ptr<TValeursPlaces> ValeursArrangement;
    TListesIndisponibilites Indisponibilites;
    // The log of the courses moved, with their weeks, sorted on the course (a flat array: a course's first
    // note costs no node); absent while closed. And the list a caller follows the moved courses in.
    std::unique_ptr<std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>> JournalCoursDeplaces;
    // While set, every course whose placement changes is appended to it (the optimisation then measures
    // again the resources of those courses only).
    std::vector<uint32_t>* SuiviCoursModifies = nullptr;
    // The overlap analysers of the one road, the resources of each course it placed and its lists kept for
    // every level of re-entry (PlacementCours), and the evaluation's figures per course (WinEvaluation).
    TGardesUnite AnalyseursPlacement, RessourcesGardees, ListesRoute, FiguresGardees;
};

// The open base's context, installed when it opens (placement/solver/ContextePlacement); read while no
// base is open, it stops the program with a message.
TContextePlacementDeplacements& ContexteDeplacementsInstalle();
void InstallerContexteDeplacements(TContextePlacementDeplacements* contexte);
