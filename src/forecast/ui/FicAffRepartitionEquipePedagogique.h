#pragma once

// The teaching team of one class as the service repartition distributes it: a row per repartition service of
// the class (subject, the subject's modality of election in the class's MEF, teacher, discipline, hours), a
// subtotal row ahead of the services of a subject that has several, and the class's total; the display of the
// repartition tab beside its class list. The teaching-team print builds its rows with the same routines.

#include "forecast/ui/FicheAffichagePrevision.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QRect;
class TQxSkinListe;
class TQxSkinPanel;
class TQxSkinPanelTitre;
class TVokStringList;

struct TLigneEquipePedagogique {
    uint32_t CleTri = 0;
    uint32_t PositionMatiere = 0;
    uint32_t Service = 0; // none for a subject's subtotal
    bool Groupe = false;  // a service of a subject that has several in the class
    double Duree = 0;     // days
    uint8_t ModaliteDElection = 0;
    uint32_t Matiere = 0;
};

// A class's team: its rows and their total.
struct TEquipePedagogique {
    std::vector<TLigneEquipePedagogique> Lignes;
    double Total = 0;
};

// The rows of the class, keys at 0, in no order yet; the total summed.
void ConstruireEquipePedagogique(uint32_t classe, TEquipePedagogique& equipe);
// The keys of the sort column (1 subject, 2 modality, 3 teacher, 4 discipline, 5 hours), then the rows in
// display order: a subject's services keep together after its subtotal whatever the column.
void CalculerClesEquipePedagogique(TEquipePedagogique& equipe);
// The same on the team the display shows.
void ConstruireEquipePedagogique(uint32_t classe);
void CalculerClesEquipePedagogique();
const std::vector<TLigneEquipePedagogique>& LignesEquipePedagogique();
uint8_t& ColonneTriEquipePedagogique();
double TotalEquipePedagogique();
std::string TexteMatiereEquipe(const TLigneEquipePedagogique& ligne);
std::string TexteModaliteEquipe(const TLigneEquipePedagogique& ligne);
std::string TexteEnseignantEquipe(const TLigneEquipePedagogique& ligne);
std::string TexteDisciplineEquipe(const TLigneEquipePedagogique& ligne, bool avecLibelle);
std::string TexteHeuresEquipe(const TLigneEquipePedagogique& ligne);
std::string TexteTotalEquipe();
std::string TexteTotalEquipe(const TEquipePedagogique& equipe);

class TFicheRepartitionEquipePedagogique : public TFicheAffichagePrevision {
public:
    explicit TFicheRepartitionEquipePedagogique(QWidget* parent = nullptr);
    ~TFicheRepartitionEquipePedagogique() override;

    void Entrer() override;
    void Sortir() override;
    // The rows built again for the class the class list selects.
    void Actualiser(int32_t argument) override;
    void GetTailleNecessaire(const TypeTailleAffichage& tailles, int32_t& largeur, int32_t& hauteur) override;
    void ActualiserEquipePedagogique(bool reconstruire);

    TQxSkinPanel* PanelListeInfosClasse = nullptr;
    TQxSkinListe* ListeInfosClasse = nullptr;
    QLabel* PanelTotal = nullptr;

protected:
    void Disposer() override;

private:
    void DessinerCellule(char colonne, TVokStringList* liste, int32_t ligne, QRect& rect, uint8_t etat);
    void DimensionnerColonnes();
};

// The classes (not their parts) the class list beside the display selects, in the selection's order.
std::vector<uint32_t> ClassesSelectionneesEquipePedagogique();
// Between entering and leaving the display.
bool AffichageEquipePedagogiqueActif();

void InscrireFicheRepartitionEquipePedagogique();
