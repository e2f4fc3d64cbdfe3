#pragma once

// The subject alignments: one subject inside one forecast alignment (a pair, unique). A forecast service
// joins an alignment by naming one of its subject alignments; the services of an alignment are those of its
// subject alignments.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
VOK_ARTICLE_LIEN(TAlignementMatierePrevisionnel, Matiere, AlignementPrevisionnel);
#pragma pack(pop)

extern const cadre::Table TableAlignementMatierePrevisionnel;

constexpr uint32_t TailleAlignementMatierePrevisionnel = 12;
constexpr uint32_t TailleAlignementMatierePrevisionnelAvant10 = 8;
namespace IndexAlignementMatierePrevisionnel {
constexpr int32_t MatiereAlignement = 3, AlignementMatiere = 4;
}
// The steps of a subject alignment's deletion: its services released, then its teachers.
namespace RangSuppressionAlignementMatierePrevisionnel {
constexpr int32_t Services = 1, Professeurs = 2;
}

void InscrireTableAlignementsMatierePrevisionnels();

TAlignementMatierePrevisionnel* AlignementMatierePrevisionnelCourant();
uint32_t NumeroAlignementMatierePrevisionnelCourant();
uint32_t NombreDAlignementsMatierePrevisionnels();
uint32_t IdentAlignementMatierePrevisionnel(uint32_t alignement);
uint32_t AlignementMatierePrevisionnelDIdent(uint32_t ident);
bool AlignementMatierePrevisionnelExiste(uint32_t alignement);
bool ExisteAlignementMatierePrevisionnelDIdent(uint32_t ident);
TAlignementMatierePrevisionnel LireAlignementMatierePrevisionnel(uint32_t alignement);
// There is no placeholder subject alignment: always none.
constexpr uint32_t AlignementMatierePrevisionnelSansNom() { return 0; }

// Refused for a subject that does not exist or is the nameless one, an alignment that does not exist, and a
// pair already there. The new subject alignment is current.
bool CreerAlignementMatierePrevisionnel(uint32_t matiere, uint32_t alignement);
bool ChercherAlignementMatierePrevisionnel(uint32_t matiere, uint32_t alignement);
// Its services lose it, its teachers' relations go.
bool SupprimerAlignementMatierePrevisionnelCourant(bool forcer = false);
bool SupprimerAlignementsMatierePrevisionnelsDeLaListe(TListeCardinaux& liste);

bool PourChaqueAlignementMatierePrevisionnelDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueAlignementMatierePrevisionnelDeLAlignement(uint32_t alignement, const std::function<bool()>& routine);
bool PourChaqueAlignementMatierePrevisionnelDeLaListe(TListeCardinaux& liste, const std::function<bool()>& routine);
// The services of an alignment, each current in the service table.
bool PourChaqueServiceDeLAlignementPrevisionnel(uint32_t alignement, const std::function<bool()>& routine);
// The level of the class of the current alignment's first service; 1 without service.
uint32_t NiveauAlignementPrevisionnelCourant();
// The palette colour the alignments of the level use least, the first among equals.
uint32_t CouleurAlignementLaMoinsUtilisee(uint32_t niveau);

bool VerifierAlignementsMatierePrevisionnels(bool reparer, bool signaler);
class TFluxAncienFormat;
void LireAlignementsMatierePrevisionnelsSequentiels(TFluxAncienFormat& flux, uint32_t nombre, bool ajouter);
// Fields: 0 number, 1 position, 2 Ident, 3 subject, 4 alignment.
std::string TracerAlignementMatierePrevisionnelCourant(uint64_t champs, const std::string& suffixe = "",
                                                       int32_t indentation = 0, bool recursif = false,
                                                       bool idents = false);
std::string TracerAlignementMatierePrevisionnel(uint32_t alignement, uint64_t champs, const std::string& suffixe = "",
                                                int32_t indentation = 0, bool recursif = false, bool idents = false);
