#pragma once

// "Choix des professeurs": for e-mailed class and part timetables, which teachers of each printed class or part
// receive it. A class or part row is followed by its teachers; a class row is ticked when all its teachers are.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;
class TTableRelationRessourcesImpObjet;
class TTableRelationRessourcesRessourcesImp;

struct TLigneProfesseurEmail {
    bool Coche = false;
    // 0 teacher row, 2 class row, 3 part row.
    uint8_t Sorte = 0;
    uint32_t Ressource = 0;
    uint8_t Genre = 0;
    // The teacher on teacher rows, the resource itself on the others.
    uint32_t Professeur = 0;
    std::string Libelle;
    bool Principal = false;
    int64_t Cle = 0;
};

class TFicheEmailSelecProfesseur : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheEmailSelecProfesseur(QWidget* owner = nullptr);
    ~TFicheEmailSelecProfesseur() override;

    // Every printed class or part with all its teachers; the teachers chosen (read at Remplir). Not owned.
    const TTableRelationRessourcesImpObjet* Disponibles = nullptr;
    const TTableRelationRessourcesImpObjet* Choisis = nullptr;

    TQxSkinListe* ListeProfesseurs = nullptr;
    TQxbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

    // The rows from Disponibles and Choisis (run at showing).
    void Remplir();
    const std::vector<TLigneProfesseurEmail>& Lignes() const { return FLignes; }
    // A click on the tick of a row (from 0, key order).
    void InverserCoche(size_t ligne);
    // 0 every teacher, 1 the main teachers only, 2 none.
    void CocherProfesseurs(int mode);
    // The teachers ticked, per resource (what OK writes into the options).
    std::unique_ptr<TTableRelationRessourcesRessourcesImp> Choix() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RecalculerRessources();
    void MenuTitre();
    std::vector<TLigneProfesseurEmail> FLignes;
    bool FRempli = false;
};
