#pragma once

// The groups of a base (resource genre 1): teaching groups made of whole classes and class parts
// (their components), with a name, a head count, a service-quota flag, a level, the GEP group they
// come from and, for private schools built from STS-Web, a contract derived from their classes. The
// group with an empty name stands for none: its name, head count, quota and GEP name cannot change
// and it goes only by force.

#include "datafile/CadreTables.h"
#include "datafile/RangsSuppression.h"
#include "datafile/UniteTable.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct RessourcesParGenre;

// The users base has user groups of the same routine names: the timetable's groups live in their own
// namespace.
namespace groupes {

#pragma pack(push, 1)
struct TGroupe {
    VOK_MEMBRES_TETE;
    uint8_t Nom[17];
    int32_t Effectif; // 0: not given
    uint8_t QuotiteService;
    uint32_t Niveau;    // 0 none
    uint32_t GroupeGEP; // 0 none
    uint8_t NomGroupeGEP[17];
    uint8_t EstExtrait; // never stored
    uint32_t Contrat;   // the contract placeholder by default; 0 accepted
};
#pragma pack(pop)

extern const cadre::Table TableGroupe;

// The uses that UtilisationGroupeCourant tests (bit i: probe i of the table; bit 0 the placeholder);
// each holder registers its probe under its bit.
namespace UtilisationGroupe {
constexpr uint32_t SansNom = 0x01, Precisions = 0x02, RelationMatiere = 0x04, Cours = 0x08, Composantes = 0x10,
                   Modifications = 0x20, Publications = 0x40;
} // namespace UtilisationGroupe
namespace BitUtilisationGroupe {
constexpr uint32_t Precisions = 1, RelationMatiere = 2, Cours = 3, Composantes = 4, Modifications = 5,
                   Publications = 6;
} // namespace BitUtilisationGroupe
// The order in which a group's deletion clears what refers to it.
VOK_RANGS_SUPPRESSION(RangSuppressionGroupe, Precisions, RelationMatiere, RelationsCours, Composantes, Modifications,
                      Publications);

void InscrireTableGroupes();
// The groups' share of the deletion and uses of the levels.
void InscrireGroupesDansNiveaux();
void DeclarerTableGroupe(TNetBase& base);
void CreerGroupesParDefaut();

// ---- Lookups ----
void InitialiserGroupeCourant();
bool NomGroupeCourantVide();
bool ChercherGroupeSansNom();
uint32_t GroupeSansNom();
bool ChercherGroupeDIdent(uint32_t ident);
uint32_t GroupeDIdent(uint32_t ident);
uint32_t IdentGroupe(uint32_t groupe);
// The name cut to 16 characters, case ignored.
bool ChercherGroupeDeNom(std::string_view nom);
bool ChercherGroupeDeGroupeGEP(uint32_t groupeGEP);
bool GroupeExiste(uint32_t groupe);
bool ExisteGroupeDIdent(uint32_t ident);
uint32_t NombreDeGroupes();
std::string NomGroupeCourant();
std::string NomGroupe(uint32_t groupe);
// "-" when not given.
std::string EffectifGroupeCourantEnTexte();
std::string QuotiteServiceGroupeCourantEnTexte();
std::string LibelleNiveauGroupeCourant();
std::string NomGroupeGEPGroupeCourant();
uint32_t GroupeGEPDuGroupe(uint32_t groupe);
uint32_t NiveauGroupe(uint32_t groupe);
uint32_t ContratGroupe(uint32_t groupe);
// The highest level record among the current group's classes; 1 at least (also without classes).
uint32_t NiveauDesClassesDuGroupe();
// Whether every class of the current group is in the establishment table's current record; for a
// group without classes, the negation of `sansClasses`.
bool ClassesDuGroupeCourantDansEtablissementCourant(bool sansClasses);
bool GroupeCourantAClasseDEtablissement(uint32_t etablissement);

// ---- Walks (the first routine answering true stops them; the table is left where it was) ----
bool ParcourirGroupes(int32_t index, const std::function<bool()>& routine);
bool ParcourirGroupesDeNiveau(uint32_t niveau, const std::function<bool()>& routine);
bool ParcourirGroupesDeNiveauCourant(const std::function<bool()>& routine);
bool ParcourirGroupesDeGroupeGEP(uint32_t groupeGEP, const std::function<bool()>& routine);
bool ParcourirGroupesDeGroupeGEPCourant(const std::function<bool()>& routine);
uint32_t NombreDeGroupesDeGroupeGEPCourant();
// From the last entry to the first; the entries treated leave the list.
bool PourChaqueGroupeDuTableau(TListeCardinaux& liste, const std::function<bool()>& routine);

// Walk callbacks on the current group.
bool AjouterGroupeCourantALaListe(TListeCardinaux& liste);
// Its rank in name order.
bool AjouterRangGroupeCourantALaListe(TListeCardinaux& liste);
// ", " and the name, without the separator on an empty text.
bool AjouterNomGroupeCourant(std::string& texte);
bool RemplacerNiveauGroupeCourant(uint32_t ancien, uint32_t nouveau);
// The groups of level `ancien` having the class or one of its parts as a component take `nouveau`.
void RemplacerNiveauGroupesDeClasse(uint32_t classe, uint32_t ancien, uint32_t nouveau);

// ---- Edits ----
bool AjouterGroupeCourant();
// The name cut to 16 characters; its level from its first character. Fails on a name taken.
bool CreerGroupe(std::string_view nom);
bool ModifierNomGroupeCourant(std::string_view nom);
bool ModifierNomGroupe(uint32_t groupe, std::string_view nom);
bool ModifierEffectifGroupeCourant(int32_t effectif);
bool ModifierEffectifGroupesDuTableau(TListeCardinaux& liste, int32_t effectif);
bool ModifierQuotiteServiceGroupeCourant(bool quotite);
bool ModifierQuotiteServiceGroupe(uint32_t groupe, bool quotite);
// A level, GEP group or contract must exist or be 0; the placeholder takes them too.
bool ModifierNiveauGroupeCourant(uint32_t niveau);
bool AffecterNiveauDesClassesAuGroupeCourant();
// The GEP group's name is copied.
bool ModifierGroupeGEPGroupeCourant(uint32_t groupeGEP);
bool ModifierNomGroupeGEPGroupeCourant(std::string_view nom);
bool ModifierContratGroupeCourant(uint32_t contrat);

// ---- Contracts from the components ----
// The contract the current group's classes call for (through their GEP divisions) in `attendu`;
// whether the group's own contract agrees with it.
bool ContratAttenduDuGroupeCourant(uint32_t& attendu);
bool ContratAttenduEstCodeTrois();
// Only for a private principal establishment built from STS-Web.
void MettreAJourContratGroupeCourant();
void MettreAJourContratsGroupesDeClasse(uint32_t classe);
// The contract test of the check alone over every group (private STS-Web bases only).
bool VerifierContratsGroupes(bool reparer, bool signaler);

// ---- Uses and deletion ----
uint32_t UtilisationGroupeCourant(uint32_t questions);
bool SupprimerGroupeCourant(bool forcer);
bool SupprimerGroupe(uint32_t groupe);
bool SupprimerGroupesDuTableau(TListeCardinaux& liste);

// ---- Old formats, check and dump ----
// Levels and GEP groups read as ranks of an old single stream become record numbers.
void RetraduireReferencesGroupes();
bool VerifierTableGroupe(bool reparer, bool signaler);
// Fields: 0 number, 1 position, 2 Ident, 3 Nom, 4 Effectif, 5 QuotiteService, 6 Niveau, 7 GroupeGEP,
// 8 NomGroupeGEP, 9 EstExtrait, 10 Contrat.
std::string TracerGroupeCourant(uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                                bool idents = false, int32_t indentation = 0);
std::string TracerGroupe(uint32_t groupe, uint64_t champs, const std::string& suffixe = "", bool recursif = false,
                         bool idents = false, int32_t indentation = 0);

} // namespace groupes
