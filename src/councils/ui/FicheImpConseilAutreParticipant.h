#pragma once

// The print of the participants list (CONS > PART > LISTE): one row per participant in the list's order, with
// its civility, name, kind, function and class; only the printer panel's options are kept.

#include "printing/ui/FicImpListeBase.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class QPainter;
class QRect;
class TQRVCLBande;
struct TEtatLigne;

// The councils' list prints: the window's settings, and columns sharing the printable width by weight, each
// drawn by `dessiner` with its index.
struct TColonneImpConseil {
    const char* Titre;
    double Poids;
};
TParametresFicheImpListe ParametresImpListeConseil(std::string cleTitreFenetre, std::string cleTitrePage);
using TDessinCelluleImpConseil =
    std::function<void(TQRVCLBande&, uint32_t ligne, const TEtatLigne&, QPainter&, const QRect&, size_t colonne)>;
void AjouterColonnesImpConseil(TQRVCLBande& bande, double largeur, std::span<const TColonneImpConseil> colonnes,
                               const TDessinCelluleImpConseil& dessiner);

// One printed row, the texts of the list's columns.
struct TLigneImpParticipantConseil {
    std::string Civilite, Nom, Genre, Fonction, Classe;
};
// The rows of the participants list as it is sorted.
std::vector<TLigneImpParticipantConseil> LignesImpParticipantsConseil();

class TFicheImpConseilAutreParticipant : public TFicheImpListe {
    Q_OBJECT

public:
    explicit TFicheImpConseilAutreParticipant(QWidget* owner = nullptr);
    ~TFicheImpConseilAutreParticipant() override;

protected:
    uint32_t PreparerLignes() override;
    void LibererLignes() override { FLignes.clear(); }
    void LireLigne(uint32_t numero) override { FLigneCourante = numero; }
    TDessinColonne RoutineColonne(const std::string&) override { return nullptr; }
    void DefinirColonnes(TQRVCLBande& bande) override;

private:
    void DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                         const QRect& rect, size_t colonne) const;

    std::vector<TLigneImpParticipantConseil> FLignes;
    uint32_t FLigneCourante = 0;
};

// Enters the form in the print definitions' factory.
void InscrireFicheImpConseilAutreParticipant();
