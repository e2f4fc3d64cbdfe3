#pragma once

// What the council prints keep and read outside their window: the ten columns of the council list print (chosen,
// ordered and kept in the user preferences as 64-byte records), the column manager that keeps the printer panel's
// transfer and the layout chooser in step with them, and what the prints read of the workgroup's current council
// session: its dates and hours, its councils with their colour, closing date and president, and the participants
// of its councils (coded as their selection values, CoderParticipant) by scope.

#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinListeParametrable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ISessionConseilImp;
class TBinaryFormatterWithSize;

// ---- The columns of the council list print ----
struct TInfosColonneConseil {
    std::string Nom;   // up to 30 characters
    bool Imprimee = true;
    bool Disponible = true;
    std::string Titre; // up to 20 characters
    int32_t Position = 0; // from 1, the column's place in the order
    int32_t Largeur = 0;  // in the layout chooser, pixels
};
constexpr size_t TailleInfosColonneConseil = 64;
constexpr size_t NombreColonnesConseils = 10;

namespace ColonneConseil {
constexpr size_t Couleur = 0, Classe = 1, Etat = 2, Date = 3, Heure = 4, Duree = 5, Cloture = 6, President = 7,
                 Salle = 8, ProfPrincipal = 9;
}

// The ten columns in their index order (the sort option's values), kept until the program ends.
std::vector<TInfosColonneConseil>& ColonnesImpressionConseils();
// Key of a column's short title (the long one where none), and its default width.
std::string CleTitreCourtColonneConseil(size_t indice);
int32_t LargeurParDefautColonneConseil(size_t indice);
void InitialiserColonnesConseils();
// A block of the count, then a block per column in the order of the names. True when all was written.
bool EcrireColonnesConseils(TBinaryFormatterWithSize& flux);
// The saved printed flags and positions; positions that are not 1 to 10 each once are not taken. False on a block
// that cannot be read, the columns read so far kept.
bool LireColonnesConseils(TBinaryFormatterWithSize& flux);
std::array<uint8_t, TailleInfosColonneConseil> OctetsColonneConseil(const TInfosColonneConseil& c);
// Index 0 to 9 of a column name (cut to 30 characters); 0 when it is none of them.
size_t IndiceColonneConseil(const std::string& nom);
// The indices by position.
std::vector<size_t> ColonnesConseilsParPosition();
// The colour column cannot be printed in black and white.
void FixerNoirEtBlancColonnesConseils(bool noirEtBlanc);

// The column manager of the council list print: elements of the transfer are column indices + 1.
class TGestionnaireListeConseilEtSession : public IGestionnaireColonnes {
public:
    // None is owned; `tri` is the window's sort option (a column index).
    TGestionnaireListeConseilEtSession(ITransfertColonnes& transfert, IChoixColonnes& choix, int32_t& tri,
                                       TRoutineDessinColonne titre = {});

    // Chooser and transfer refilled from the column table.
    void Remplir();
    void ActualiserPointeurInfosColonne() override;
    void ColonneDeplacee() override { RemplirTransfert(); }
    void TrierColonnes(TypeTrisChanges tris) override;
    void ClickBoutonBas(uint32_t a, uint32_t b) override;
    void ClickBoutonHaut(uint32_t a, uint32_t b) override;
    void ListeChange() override;
    bool SurRequetePassage(uint32_t) override { return true; }

    // Told when the transfer left no printed column (the message shown by default).
    std::function<void()> QuandAucuneColonne;

private:
    void RemplirTransfert();
    // The printed columns' positions made strictly increasing in the transfer's order, from the first one's.
    void Renumeroter();

    ITransfertColonnes& FTransfert;
    IChoixColonnes& FChoix;
    int32_t& FTri;
    TRoutineDessinColonne FTitre;
};

// The current council session as the prints read it; null when there is none.
ISessionConseilImp* SessionConseilImpCourante();

void InscrireWinImpConseilsListeSessionEtConseil();
