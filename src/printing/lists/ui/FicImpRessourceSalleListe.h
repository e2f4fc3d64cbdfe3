#pragma once

// The print of the room list (LISTE > SALLE): the rooms and room groups of the chosen resources, the members
// of a room group under it, stepped in by their depth; portrait.

#include "printing/lists/ui/FicheImpListeLignes.h"

#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TLigneImpSalle {
    uint32_t Rang;
    TChaineImp<30> Nom, Site;
    TChaineImp<15> Capacite, Occurrences, Occupation;
    TChaineImp<50> Infos;
    uint8_t Groupe;
    uint8_t Membre;
    uint32_t Niveau;
};
#pragma pack(pop)

class TFicheImpRessourceSalleListe : public TFicheImpListeLignes<TLigneImpSalle> {
    Q_OBJECT

public:
    explicit TFicheImpRessourceSalleListe(QWidget* owner = nullptr);
    ~TFicheImpRessourceSalleListe() override;

    // The cell of a row; the name's cell says its style and, in `retrait`, how far its text starts in a
    // cell of that width.
    bool Cellule(const TLigneImpSalle& ligne, const std::string& nomColonne, TCelluleListeImp& cellule) const override;
    static int32_t RetraitNom(const TLigneImpSalle& ligne, int32_t largeur);
    static bool NomItalique(const TLigneImpSalle& ligne) { return ligne.Membre != 0; }
    void LibererLignes() override;
    TDessinColonne RoutineColonne(const std::string& nomColonne) override;

    // The content's options for the panel's choice, in the order all, extraction, selection.
    static uint8_t OptionsContenu(bool tout, bool extraction, bool selection);

protected:
    void CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout) override;
    uint32_t PreparerLignes() override;

private:
    void DessinerNom(TQRVCLBande& bande, QPainter& canevas, const QRect& rect);

    bool FTriee = false;
};
