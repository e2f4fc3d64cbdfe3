#pragma once

// The needs of one discipline (mode 0: a tree of levels, subjects and structures, a structure movable to another
// discipline) and the teachers who bring its means (mode 1 definitive, mode 2 provisional: created and deleted
// here, with the discipline's restitution of means), opened from the TRMD.

#include "controls/forms/QxFormArrondie.h"
#include "forecast/displays/DetailBesoin.h"

#include <cstdint>
#include <string>

class QLabel;
class TQxSkinListe;
class TQxbsSkinButton;
class TQxbsSkinPanelEdit;
class TVokStringList;

enum class ModeDetailBesoin : uint8_t { Besoins = 0, ApportsDefinitifs = 1, ApportsProvisoires = 2 };

class TFicheDetailBesoin : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    TFicheDetailBesoin(uint32_t discipline, ModeDetailBesoin mode, uint8_t modeCalcul, QWidget* owner = nullptr);

    // The lines built again from the base, the rows set and the window sized.
    void Construire();
    size_t NombreLignes() const;
    std::string TexteCellule(const std::string& colonne, size_t ligne) const;
    // Mode 0: a subject line shows or hides its structures; false elsewhere.
    bool BasculerDetailMatiere(size_t ligne);
    // Exactly one row selected, and it is a structure line.
    bool ModificationDisciplinePossible() const;
    // The structure of the selected line moved to the discipline, after the user's confirmation; false when
    // nothing changed.
    bool ChangerDisciplineSelection(uint32_t discipline);
    void BtnModifierDisciplineClick();
    // Modes 1 and 2: the teacher of a line; 0 outside the lines.
    uint32_t ProfesseurDeLigne(size_t ligne) const;
    bool ModifierServiceProfesseur(size_t ligne, double duree);
    // Mode 2: a provisional teacher of the discipline with that name; false with the message when the name is
    // taken.
    bool CreerProfesseurProvisoire(const std::string& nom);
    bool SupprimerProfesseurDeLigne(size_t ligne);
    bool ModifierRestitution(double duree);
    const TApportsDiscipline& Apports() const { return FApports; }
    const TDetailBesoin& Besoins() const { return FBesoins; }
    ModeDetailBesoin Mode() const { return FMode; }

    TQxSkinListe* ListeDetail = nullptr;
    TQxSkinListe* ListeTotalDetail = nullptr;
    TQxbsSkinButton* BtnFermer = nullptr;
    TQxbsSkinButton* BtnModifierDiscipline = nullptr;
    QLabel* LabelRestitutionDeMoyens = nullptr;
    TQxbsSkinPanelEdit* InputRestitutionDeMoyens = nullptr;

private:
    void DefinirColonnes();
    void Disposer();
    void DessinerTitre(const char* cle, TVokStringList* l, QRect& rect);
    void DessinerCellule(const std::string& colonne, TVokStringList* l, int32_t ligne, QRect& rect, uint8_t etat);
    void DessinerTotal(const std::string& colonne, TVokStringList* l, QRect& rect);
    void ActionCellule(const std::string& colonne, int32_t ligneGrille, bool& continuer);
    void InputRestitutionDeMoyensDblClick();
    void AfficherRestitution();
    void ActualiserBouton();
    int32_t LignesFixes() const;

    uint32_t FDiscipline = 0;
    ModeDetailBesoin FMode = ModeDetailBesoin::Besoins;
    uint8_t FModeCalcul = 0;
    TDetailBesoin FBesoins;
    TApportsDiscipline FApports;
};

// Mode 0 for the discipline, by the base's way of counting the structures.
void AfficherDetailBesoin(uint32_t discipline);
// Mode 2 when provisional, else 1.
void AfficherApportsDiscipline(bool provisoire, uint32_t discipline);
