#pragma once

#include "framework/services/UtilitairesCouleur.h"
#include "printing/ImpressionOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProprietes;

// The options of a printed timetable grid: grids per page and page breaks, how the grid is drawn (hours and
// days shown, frames, half-board and break lines, availabilities), the font of the hour legends, and the
// base of the rendering of a course in a cell. Read and written in a property set under fixed keys; absent
// keys keep the field, a value of another kind raises the set's type mismatch.

enum TypeAffichageHorairesImp : uint8_t {
    impHorairesSurGrille = 0,   // hours on the grid's side
    impHorairesDansCours = 1,   // hours inside the courses
    impHorairesParSequence = 2, // sequence numbers instead of hours
};

enum TypePositionInfoGrilleImp : uint8_t { impPosNormal = 0, impPosInverse = 1 };
// A set of positions, bit i for the i-th member.
using TypePositionsInfoGrilleImp = uint8_t;

enum TypeDisponibiliteImp : uint8_t {
    impIndisponibilite = 0,
    impVoeu = 1,
    impIndisponibiliteSouple = 2,
    impOccupation = 3,
    impPriorite1 = 4,
    impPriorite2 = 5,
    impDJnonTravaillees = 6,
};
// The kinds of availability a grid shows, bit i for the i-th member (one byte as stored).
using TypeDisponibilitesImp = uint8_t;

// The bit of a member in its one-byte set.
constexpr uint8_t BitImp(uint8_t membre) { return static_cast<uint8_t>(1u << membre); }

using TypeTrancheImp = int32_t;
using TypeArrayTranchesImp = std::vector<TypeTrancheImp>;

class TRenduGrille {
public:
    uint32_t HeureDebut = 0;
    uint32_t HeureFin = 0;
    uint32_t JourDebut = 0;
    uint32_t JourFin = 6;
    bool SeulementHorairesUtiles = false;
    bool SeulementTranchesUtiles = false;
    int32_t NbMinTranchesFantomes = 0;
    bool IgnorerLegendesHorairesSiGrilleVide = false;
    bool NonProportionnel = false;
    // Light yellow, palette-relative.
    TColor CouleurCoursUni = 45088767;
    bool HorairesEnLignes = true;
    int32_t MargesHorairesDansCours = 7;
    bool AutoriserTassementGouttieres = true;
    bool EncadrerTranches = false;
    bool EncadrerHoraires = false;
    bool QuadrillerFond = false;
    TypeDisponibilitesImp Disponibilites = 0;
    bool DemiPension = true;
    bool Recreation = true;
    int32_t PenWidthDemiPension = 5;
    int32_t PenWidthRecreation = 5;
    // Never stored. The program's grid options fill the half-board bounds (first place, first place after),
    // the places per sequence and the number of blocks of places from the school's grid parameters.
    uint32_t DebutDemiPension = 0;
    uint32_t FinDemiPension = 0;
    uint32_t DebutRecreation = 0;
    uint32_t FinRecreation = 0;
    uint32_t PlacesParSequence = 0;
    uint32_t NombreBlocsPlaces = 0;
    bool AvecHeuresPleinesApresPauseDJ = false;
};

// The rendering of a course in a cell; the program's variant holds what a course block shows.
class TRenduCours {
public:
    virtual ~TRenduCours() = default;
};

// A piece of information of a course block: shown or not, and the font style of its text (bits of
// StylePoliceImp).
struct TypeInfoRenduCours {
    uint8_t Actif = 0;
    uint8_t Style = 0;
    friend bool operator==(const TypeInfoRenduCours&, const TypeInfoRenduCours&) = default;
};
TypeInfoRenduCours FixerPremierOctet(TypeInfoRenduCours info, uint8_t valeur);
void FixerSecondOctet(TypeInfoRenduCours& info, uint8_t valeur);

class TOptionsImprimableGrille {
public:
    // Takes over the course rendering.
    explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours);
    virtual ~TOptionsImprimableGrille() = default;
    TOptionsImprimableGrille(const TOptionsImprimableGrille&) = delete;
    TOptionsImprimableGrille& operator=(const TOptionsImprimableGrille&) = delete;

    // No complement in this class nor in any descendant.
    virtual void* Complement() { return nullptr; }
    virtual void Lire(const TProprietes& proprietes);
    // Into a set that does not hold the keys yet; a key present raises the set's duplicate error.
    virtual void Ecrire(TProprietes& proprietes) const;

    bool GrilleInversee() const { return FGrilleInversee; }
    TRenduCours& RenduCours() const { return *FRenduCours; }

    TRenduGrille RenduGrille;
    TypeAffichageHorairesImp HorairesAffiches = impHorairesSurGrille;
    TPoliceImpression PoliceHoraires{"Arial", 7, 5};
    uint8_t StylePoliceLegendes = 0;
    long double GonflageLegendeHaut = 1.2L;
    int32_t NbMaxNiveauHoraireEnColonne = 5;
    TypePositionsInfoGrilleImp PositionsHoraire = BitImp(impPosNormal);
    TypePositionsInfoGrilleImp PositionsTranche = BitImp(impPosNormal);
    int32_t NbGrillesMaxParPage = 1;
    bool OptimiserNbGrillesParPage = false;
    bool AutoriserSautPageAnticipe = false;
    bool IgnorerGrillesVides = false;
    bool AutoriserRepetitionGrilles = false;
    std::string PiedGrilles;
    int32_t NbMinTranchesFantomes = 0;

private:
    bool FGrilleInversee = false;
    std::unique_ptr<TRenduCours> FRenduCours;
};

struct TMethodesConversionChaine {
    // "vrai" or "faux", as the dumps write them.
    static std::string BooleenEnTexte(bool valeur);
};

// The readers of a key that may be absent, shared by the option classes of the grids: a key present is read
// as its kind (another kind raises), an absent key leaves the field as it is.
namespace options_grille {
void AjouterEnsembleVide(TProprietes& p, const char* cle);
void LireEntier(const TProprietes& p, const char* cle, int32_t& champ);
void LireCardinal(const TProprietes& p, const char* cle, uint32_t& champ);
void LireBooleen(const TProprietes& p, const char* cle, bool& champ);
void LireChaine(const TProprietes& p, const char* cle, std::string& champ);
// The first `n` bytes of a set value.
void LireOctets(const TProprietes& p, const char* cle, uint8_t* champ, int32_t n);
} // namespace options_grille
