#pragma once

// The forecast alignments: forecast services of several classes taught one subject at the same time, sharing
// one forecast course; each subject of the alignment is a subject alignment (WinAlignementMatierePrevisionnel)
// with its teachers (WinRelationAlignementMatiere). An alignment has a subject and a display colour.

#include "datafile/AccesTable.h"
#include "datafile/CadreTables.h"
#include "framework/base/Crochets.h"
#include "framework/time/ListeCardinaux.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
struct TAlignementPrevisionnel {
    int32_t Position;
    uint32_t Ident;
    uint32_t Matiere;
    uint32_t Couleur; // red in the low byte; 0x1FFFFFFF no colour
};
#pragma pack(pop)

extern const cadre::Table TableAlignementPrevisionnel;

constexpr uint32_t TailleAlignementPrevisionnel = 12;
constexpr uint32_t TailleAlignementPrevisionnelAvant10 = 8;
constexpr uint32_t CouleurAlignementAucune = 0x1FFFFFFF;
namespace IndexAlignementPrevisionnel {
constexpr int32_t Matiere = 3;
}
// The colours given to new alignments, in the order they are offered.
extern const std::array<uint32_t, 30> PaletteAlignements;

// The steps of an alignment's deletion: its subject alignments, then its course.
namespace RangSuppressionAlignementPrevisionnel {
constexpr int32_t AlignementsMatiere = 1, Cours = 2;
}

void InscrireTableAlignementsPrevisionnels();

TAlignementPrevisionnel* AlignementPrevisionnelCourant();
uint32_t NumeroAlignementPrevisionnelCourant();
uint32_t NombreDAlignementsPrevisionnels();
uint32_t IdentAlignementPrevisionnel(uint32_t alignement);
uint32_t AlignementPrevisionnelDIdent(uint32_t ident);
bool AlignementPrevisionnelExiste(uint32_t alignement);
bool ExisteAlignementPrevisionnelDIdent(uint32_t ident);
TAlignementPrevisionnel LireAlignementPrevisionnel(uint32_t alignement);

// Refused unless the subject exists; the new alignment is current.
bool CreerAlignementPrevisionnel(uint32_t matiere, uint32_t couleur);
bool ModifierMatiereAlignementPrevisionnel(uint32_t matiere);
bool ModifierCouleurAlignementPrevisionnel(uint32_t couleur);
// With its subject alignments (whose services lose it) and its course.
bool SupprimerAlignementPrevisionnelCourant(bool forcer = false);
bool SupprimerAlignementPrevisionnel(uint32_t alignement);
bool SupprimerAlignementsPrevisionnelsDeLaListe(TListeCardinaux& liste);

// The position of the colour in the palette, -1 when it is none of it.
int32_t RangCouleurAlignementPrevisionnelCourant();
// A colour's name, else "$00BBGGRR".
std::string TexteCouleur(uint32_t couleur);
std::string TexteCouleurAlignementPrevisionnelCourant();

bool PourChaqueAlignementPrevisionnelDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueAlignementPrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);

bool VerifierAlignementsPrevisionnels(bool reparer, bool signaler);
// Each record of the table D checked by the table frame's check of a record, with the tests `tests(record)` gives;
// a record still failing is deleted by `Supprimer` (forced). The subject alignments and their teachers check so.
template <class T, const cadre::Table& D, bool (*Supprimer)(bool forcer), class Tests>
bool VerifierChaqueArticleAlignement(bool reparer, bool signaler, Tests tests)
{
    if (!cadre::Handle(D))
        return true;
    return cadre::VerifierChaqueArticle(
        D,
        [tests](bool reparer, bool signaler) {
            return cadre::AccesTable<T, D>::VerifierLeCourant(reparer, signaler, tests, [](uint32_t n) {
                if (cadre::Chercher(D, n))
                    Supprimer(true);
            });
        },
        reparer, signaler);
}
class TFluxAncienFormat;
void LireAlignementsPrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 subject, 4 colour.
std::string TracerAlignementPrevisionnelCourant(uint64_t champs, const std::string& suffixe = "",
                                                int32_t indentation = 0, bool recursif = false, bool idents = false);
// "%*sAlignementPrevisionnel N°%d inconnu" for an unknown alignment.
std::string TracerAlignementPrevisionnel(uint32_t alignement, uint64_t champs, const std::string& suffixe = "",
                                         int32_t indentation = 0, bool recursif = false, bool idents = false);
