#pragma once

// Disciplinary poles: teachers of related disciplines under a coordinating teacher ("POLEDISCIPLINAIRE"),
// and the teachers of each pole ("RELATIONPROFPOLE"). The pole table has no placeholder and no pole is
// protected.

#include "datafile/CadreTables.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TPoleDisciplinaire {
    VOK_MEMBRES_TETE;
    uint8_t Libelle[31];
    uint32_t Coordinateur; // teacher record, 0 none
};
struct TRelationProfPole {
    VOK_MEMBRES_TETE;
    uint32_t Professeur;
    uint32_t Pole;
};
#pragma pack(pop)

extern const cadre::Table TablePoleDisciplinaire;
extern const cadre::Table TableRelationProfPole;

void InscrireTablesPolesDisciplinaires();

// A walk's routine: true stops the walk.
using TRoutinePole = std::function<bool()>;

// ---- Poles ----
uint32_t PoleDisciplinaireSansLibelle(); // always 0
bool ChercherPoleParIdent(uint32_t ident);
bool ChercherPoleParLibelle(std::string_view libelle);
uint32_t IdentPole(uint32_t pole);
uint32_t PoleDIdent(uint32_t ident);
bool PoleExiste(uint32_t pole);
bool ExistePoleDIdent(uint32_t ident);
uint32_t NombrePoles();
uint32_t PoleCourant();
std::string LibellePoleCourant();
std::string LibellePole(uint32_t pole);
uint32_t CoordinateurPole(uint32_t pole);
bool AjouterPoleCourant();
bool CreerPoleDisciplinaire(std::string_view libelle);
bool ModifierLibellePoleCourant(std::string_view libelle);
bool ModifierLibellePole(uint32_t pole, std::string_view libelle);
// 0 or an existing teacher; anything else is refused.
bool ModifierCoordinateurPoleCourant(uint32_t professeur);
bool ModifierCoordinateurPole(uint32_t pole, uint32_t professeur);
bool SupprimerPoleCourant();
bool SupprimerPole(uint32_t pole);
// The poles coordinated by the teacher table's current record, in coordinator order.
bool ParcourirPolesCoordonnesParProfesseurCourant(const TRoutinePole& routine);
bool RetirerCoordinateurPoleCourant();
std::string TracerPoleCourant(uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);
std::string TracerPole(uint32_t pole, uint64_t champs, const std::string& suffixe = "", int32_t indentation = 0);

// ---- Teachers of poles ----
bool ChercherRelationProfPole(uint32_t pole, uint32_t professeur);
bool ExisteRelationProfPole(uint32_t pole, uint32_t professeur);
bool AjouterRelationProfPoleCourante();
// Refused for an unknown teacher or the placeholder, an unknown pole, or a pair already there.
bool CreerRelationProfPole(uint32_t professeur, uint32_t pole);
bool SupprimerRelationProfPoleCourante(bool forcer);
bool RetirerRelationProfPoleCourante();
bool SupprimerRelationsDuPoleCourant();
bool SupprimerRelationsDuPole(uint32_t pole);
// The relations of a pole, each current with the teacher table on its teacher; the routine may delete
// the relation it stands on.
bool ParcourirProfesseursDuPole(uint32_t pole, const TRoutinePole& routine);
bool ParcourirProfesseursDuPoleCourant(const TRoutinePole& routine);
uint32_t NombreProfesseursDuPole(uint32_t pole);
// Whether the current relation's teacher is that one (a routine of the walk above).
bool EstRelationDuProfesseur(uint32_t professeur);
// The relations of a teacher, each current with the pole table on its pole.
bool ParcourirPolesDuProfesseur(uint32_t professeur, const TRoutinePole& routine);
bool ParcourirPolesDuProfesseurCourant(const TRoutinePole& routine);
std::string TracerRelationProfPoleCourante(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                           bool idents = false, int32_t indentation = 0);
bool VerifierRelationProfPoleCourante(bool reparer, bool signaler);
