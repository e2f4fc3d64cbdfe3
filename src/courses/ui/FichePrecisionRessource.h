#pragma once

// The resource precision window: for one genre of resources (groups, classes, class parts or rooms) of the
// complex courses, which of them a precision group (or every group) takes whole, shared or split, or as rooms
// of its teacher. Modal; validating writes the ticks into the precisions, which the caller saves.

#include "controls/forms/QxFormArrondie.h"

#include <climits>
#include <functional>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class TPrecisionsCoursComplexe;
class TQxbsSkinButton;
class TQxbsSkinComboBox;
class TQxSkinListe;

// The tick columns: taken whole, shared (classes) or the teacher's room (rooms), split (classes).
namespace CochePrecisionRessource {
constexpr int32_t Entiere = 0, Partagee = 1, Dedoublee = 2;
}

// Every precision group of a course is edited.
constexpr int32_t TousLesGroupesPrecision = INT_MAX;

class TFichePrecisionRessource : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    struct TLigne {
        std::string Texte;
        std::vector<uint32_t> Relations;
        // The groups of the course that hold a class or part of the row, by name; empty when none.
        std::string GroupesContenant;
        bool AutreGroupe = false;
    };

    // `groupes`: per course, the group edited, TousLesGroupesPrecision, or negative for a course left out.
    TFichePrecisionRessource(uint8_t genre, std::vector<TPrecisionsCoursComplexe*> precisions,
                             std::vector<int32_t> groupes, QWidget* parent = nullptr);
    ~TFichePrecisionRessource() override;

    const std::vector<TLigne>& Lignes() const { return FLignes; }
    // The tick columns shown, in order.
    const std::vector<int32_t>& Coches() const { return FCoches; }
    // 0 none, 1 some relations of the row, 2 all.
    uint8_t EtatCoche(size_t ligne, int32_t coche) const;
    // A click on a tick cell; false when the row cannot change (held through a group: told why).
    bool CliquerCoche(size_t ligne, int32_t coche);
    // The split kind shown: 0 alphabetical, 1 girls and boys, -1 none.
    int32_t ChoixDedoublement() const;
    void FixerChoixDedoublement(int32_t choix);
    // Validates: true when the window closes (every question answered yes).
    bool Valider();

    // What the tests do in place of the modal run (the window's result tells whether it was validated).
    static std::function<void(TFichePrecisionRessource&)> PendantAffichage;

    TQxSkinListe* ListeGroupesPrecisions = nullptr;
    TQxbsSkinComboBox* ComboDedoublement = nullptr;
    TQxbsSkinButton* ButtonValider = nullptr;
    TQxbsSkinButton* ButtonAnnuler = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Remplir();
    void CreerControles();
    void DessinerCellule(int32_t colonne, int32_t ligne, QRect& rect, bool titre);
    std::set<uint32_t>& Tableau(int32_t coche);
    const std::set<uint32_t>& Tableau(int32_t coche) const;
    bool GroupeEdite(size_t cours, int32_t groupe) const;

    uint8_t FGenre;
    std::vector<TPrecisionsCoursComplexe*> FPrecisions;
    std::vector<int32_t> FGroupes;
    std::set<uint32_t> FEntieres, FPartagees, FDedoublees, FDansUnGroupe, FAutresGroupes;
    std::vector<TLigne> FLignes;
    std::vector<int32_t> FCoches;
    int32_t FChoixInitial = 0;
    QWidget* PanelBoutons = nullptr;
};

// Opens the window modally; true when it was validated.
bool OuvrirFichePrecisionRessource(uint8_t genre, const std::vector<TPrecisionsCoursComplexe*>& precisions,
                                   const std::vector<int32_t>& groupes);
