#pragma once

// "Alignement des classes": the modal window where one alignment of the preparation is made or changed. Its
// services (a selected one brings its whole alignment), their classes, durations and teachers are edited on
// working copies; only "Valider" writes them back, as one alignment per kind of hours.

#include "controls/forms/QxFormArrondie.h"
#include "forecast/services/WinCoursPrevisionnel.h"
#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class TQxSkinListe;
class TQxSkinPanel;
class TQxbsSkinButton;

// One row of the window: a service copy with its place in the class and subject orders.
struct TLigneAlignementEdite {
    uint32_t Service = 0;
    uint32_t Classe = 0;
    uint32_t Matiere = 0;
    uint32_t RangClasse = 0;
    uint32_t RangMatiere = 0;
    double Duree = 0;
    uint32_t TailleGroupe = 1;
    uint32_t RangDansGroupe = 1;
    bool Garde = true;
};

// The working copies of one alignment and their writing back.
class TEditionAlignement {
public:
    // The services of the selection (each aligned one bringing its alignment); `alignement` the one they share
    // or 0; `couleur` the colour for a new alignment (CouleurAlignementAucune: the level's free one).
    void Preparer(uint32_t alignement, const std::vector<uint32_t>& services, uint32_t couleur);

    // Kept rows first, by subject then class; the rows taken out after them.
    const std::vector<TLigneAlignementEdite>& Lignes() const { return FLignes; }
    size_t NombreServicesGardes() const;
    // The rows (indexes into Lignes) leave the alignment.
    void Enlever(const std::vector<size_t>& lignes);

    // The teachers of a subject of the alignment, as sorted positions in the teacher name order.
    std::vector<uint32_t> ProfesseursDeMatiere(uint32_t rangMatiere) const;
    void AffecterProfesseursMatiere(uint32_t rangMatiere, std::vector<uint32_t> positions);

    uint32_t Matiere = 0;
    uint32_t Couleur = 0;
    const std::optional<TCoursPrevisionnel>& CoursEdite() const { return FCours; }

    // Writes the edited alignment: dissolved below two kept rows, else one alignment per kind of hours.
    void Valider();

private:
    void AjouterService(uint32_t service);
    void NumeroterGroupes();
    void DonnerCoursPropre(uint32_t service);
    uint32_t CreerAlignementDeDuree(uint8_t genre, bool coursDerive, bool nouvelleCouleur,
                                    std::vector<uint32_t>* notes);

    std::vector<TLigneAlignementEdite> FLignes;
    std::vector<uint32_t> FAlignementsAnciens;
    std::map<uint32_t, std::vector<uint32_t>> FProfesseurs;
    std::optional<TCoursPrevisionnel> FCours;
};

class TFicheAlignement : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheAlignement(QWidget* owner = nullptr);

    TEditionAlignement& Edition() { return FEdition; }
    // The list and the header from the working copies.
    void Rafraichir();
    std::string TexteMatiere() const;
    // The texts of a row's cells (column "1" to "4").
    std::string TexteCellule(const std::string& colonne, size_t ligne) const;

    void BtnEnleverClick();
    void PanelCouleurDblClick();
    void PanelMatiereDblClick();
    void ListeServiceSurSelection();
    // The teacher choice of the subject group of a row.
    void ChoisirProfesseursLigne(size_t ligne);

    TQxSkinPanel* PanelCouleur = nullptr;
    TQxSkinPanel* PanelMatiere = nullptr;
    QLabel* LabelCouleur = nullptr;
    QLabel* LabelMatiere = nullptr;
    TQxSkinListe* ListeService = nullptr;
    TQxbsSkinButton* BtnEnlever = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;
    TQxbsSkinButton* BtnValider = nullptr;

private:
    void DessinerCellule(const std::string& colonne, int32_t ligne, QRect& rect, uint8_t etat);
    void Disposer();

    TEditionAlignement FEdition;
    std::vector<size_t> FLignesChoisies;
};

// The window on the services, modal; true when validated (the base then changed).
bool OuvrirAlignement(uint32_t alignement, const std::vector<uint32_t>& services, uint32_t couleur);
