#pragma once

// Which subject of the base stands for which GEP subject, with the GEP subject's code and number as
// they were when the link was made. A subject may have one GEP subject per establishment.

#include "datafile/UniteTable.h"
#include "framework/time/ListeCardinaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#pragma pack(push, 1)
struct TRelationMatiereMatiereGEP {
    VOK_MEMBRES_LIEN(Matiere, MatiereGEP);
    uint8_t CodeMatiereGEP[7];
    uint8_t MatriculeMatiereGEP[7];
};
#pragma pack(pop)

VOK_UNITE_TABLE(TRelationMatiereMatiereGEP, TableRelationMatiereMatiereGEP, AccesRelationMatiereMatiereGEP);

// Refused (false, nothing changed) unless both records are live: a link with none would be dropped
// at the next load. A pair already linked is refused too. Code and number are cut to 6 characters.
bool CreerRelationMatiereMatiereGEP(uint32_t matiere, uint32_t matiereGEP, std::string_view code,
                                    std::string_view matricule);
// The link of the pair made current; false when there is none.
bool ChercherRelationMatiereMatiereGEP(uint32_t matiere, uint32_t matiereGEP);
bool ChercherRelationMatiereMatiereGEPDEtablissement(uint32_t matiere, uint32_t etablissement);
bool SupprimerRelationMatiereMatiereGEPCourante(bool forcer = false);
// Walk actions: delete the relation the walk stands on (the second only when its GEP subject is gone);
// the walk goes on.
bool SupprimerRelationMatiereMatiereGEPEnParcours();
bool SupprimerRelationSansMatiereGEP();
// Walk action: the current relation's GEP subject into the sorted list; the walk goes on.
bool AjouterMatiereGEPDeRelationALaListe(TListeCardinaux& liste);
inline constexpr auto& NombreRelationsMatiereMatiereGEP = AccesRelationMatiereMatiereGEP::Nombre;
// The subject's GEP subject of that establishment; 0 when none.
uint32_t MatiereGEPAssociee(uint32_t matiere, uint32_t etablissement);
// Among the subjects linked to the GEP subject, the first (by record number) whose code, trimmed,
// is the GEP subject's code, trimmed; else the first linked; 0 without link.
uint32_t MatiereDeMatiereGEP(uint32_t matiereGEP);
// That subject made current; false when there is none.
bool ChercherMatiereDeMatiereGEP(uint32_t matiereGEP);
uint32_t NombreRelationsDeMatiereGEP(uint32_t matiereGEP);
uint32_t NombreMatieresGEPDeMatiere(uint32_t matiere);
// The relation current; the routine may delete it; the first true answer stops the walk.
bool PourChaqueRelationDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
bool PourChaqueRelationDeMatiereGEP(uint32_t matiereGEP, const std::function<bool()>& routine);
// Every relation in the order of the index, each current.
bool ParcourirRelationsMatiereMatiereGEP(int32_t index, const std::function<bool()>& routine);
// The relation current, then the subject (or the GEP subject) it leads to; positions kept.
bool PourChaqueMatiereDeMatiereGEP(uint32_t matiereGEP, const std::function<bool()>& routine);
bool PourChaqueMatiereDeMatiereGEPCourante(const std::function<bool()>& routine);
bool PourChaqueMatiereGEPDeMatiere(uint32_t matiere, const std::function<bool()>& routine);
std::string CodeMatiereGEPDeRelationCourante();
std::string MatriculeMatiereGEPDeRelationCourante();

// After an old single-stream base is read: the GEP subjects, ranks in the stream until then, become
// records; a relation whose rank has no record, or that would then repeat another, is deleted.
void RecalerMatieresGEPDesRelations();
// Every relation of the first GEP subject goes to the second; one the second has already is deleted.
void RedirigerRelationsMatiereMatiereGEP(uint32_t ancienne, uint32_t nouvelle);

// The subject missing or the GEP subject missing: reported, deleted with the repair flag.
inline constexpr cadre::Verification<TableRelationMatiereMatiereGEP> VerifierRelationMatiereMatiereGEP{};
