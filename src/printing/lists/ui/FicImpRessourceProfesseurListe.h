#pragma once

// The print of the teacher list (LISTE > PROF): one row per teacher of the chosen resources, one column per
// column chosen in the layout chooser, landscape; the texts are those of the teacher list window.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TLigneImpProfesseur {
    uint32_t Rang;
    TChaineImp<5> Civilite;
    TChaineImp<40> Nom;
    TChaineImp<30> Famille;
    TChaineImp<40> Prenom;
    TChaineImp<5> Code;
    TChaineImp<15> QuotiteService, Occupation, Trous, CumulTrous, TrousDemiHeure, Trous1h, TrousNh, CoursIsoles,
        DemiJournees, OccupationPonderee, AHE, Decharge, HSA;
    TChaineImp<30> Discipline;
    TChaineImp<15> MaxHeures, JoursLibres, DemiJourneesTravaillees;
    uint8_t TravailEnDemiJournee;
    TChaineImp<15> Statut, DemiJourneesAbsence;
    uint32_t NombreConseils;
    TChaineImp<15> TexteConseilsMarques, TexteConseils;
    TChaineImp<40> Infos;
    TChaineImp<30> Classes;
    TChaineImp<50> EMail;
    TChaineImp<30> MatierePreferee;
    TChaineImp<15> TOP;
    // The maximum of extra hours, as the list window shows it.
    TChaineImp<15> HSMax;
};
#pragma pack(pop)

class TFicheImpRessourceProfesseurListe : public TFicheImpListeLignes<TLigneImpProfesseur> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceProfesseurListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceProfesseurListe() override;

    bool Cellule(const TLigneImpProfesseur& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    // The computed titles of "ColProfFamille" and "ColProfCns".
    static std::string TitreFamille();
    std::string TitreConseils() const;
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

protected:
    // A print of the same rows under its own window and page titles.
    TFicheImpRessourceProfesseurListe(const TParametresFicheImpListe& parametres, QWidget* owner);
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    void ReglerColonnes() override;
    uint32_t PreparerLignes() override;

};

// The print of the forecast workgroup's teacher list (PREV > PROF > LISTE): the same rows, under the forecast's
// titles, with the columns of the teachers' identity, shares, discipline, status and preferred subject only.
class TFicheImpStructureProfesseurListe : public TFicheImpRessourceProfesseurListe {
    Q_OBJECT

public:
    explicit TFicheImpStructureProfesseurListe(QWidget* owner = nullptr);
    ~TFicheImpStructureProfesseurListe() override;

    // The columns this print offers.
    static bool ColonneImprimable(const std::string& nomColonne);
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;
};

// The source of the teacher print content for the panel's choice: all, extraction, else selection.
uint8_t SourceImpressionProfesseurs(bool tout, bool extraction);
