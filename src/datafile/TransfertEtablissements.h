#pragma once

#include "framework/base/Crochets.h"
#include "framework/containers/ArrayOfCardinal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Moving everything of one establishment of the base into the other (its GEP divisions, groups,
// subjects, teachers and services, and its classes), merging the GEP records the kept establishment
// already has, then deleting it, so that the base holds one establishment again. The tables are
// reached through what their units lend here; a table whose unit lends nothing has nothing to move.
// The base's tables are snapshotted first: a transfer that fails midway leaves the base as it was.

// A table whose records belong to an establishment. Re-attaching and deleting are changes of the
// table's unit (treatment pushed, section hooks, base marked modified).
struct TTableRattachee {
    std::function<std::vector<uint32_t>()> Enregistrements; // in the order of the first index
    std::function<uint32_t(uint32_t numero)> Etablissement; // 0 when the record is gone
    std::function<bool(uint32_t numero, uint32_t etablissement)> Rattacher; // false when the write is refused
    std::function<bool(uint32_t numero)> Supprimer; // with its cascades; false when the table refuses
};
VOK_CROCHETS(TTableRattachee, Enregistrements, Etablissement, Rattacher, Supprimer);

// GEP subjects also carry a code (renumbered, and matched over its first 6 characters).
constexpr size_t LongueurCodeMatiereGEPTransfert = 6;
struct TMatieresGEPTransfert : TTableRattachee {
    std::function<std::string(uint32_t numero)> Code;
    std::function<bool(uint32_t numero, const std::string& code)> FixerCode; // false when refused
    std::function<uint32_t(uint32_t etablissement, const std::string& code)> ChercherParCode; // 0 none
    // Every subject-student, subject-subject and service reference to the first goes to the second.
    std::function<void(uint32_t ancienne, uint32_t nouvelle)> RedirigerReferences;
};
VOK_CROCHETS(TMatieresGEPTransfert, Enregistrements, Etablissement, Rattacher, Supprimer, Code, FixerCode,
             ChercherParCode, RedirigerReferences);

// GEP teachers are matched by name: two names are the same when their first 10 characters are.
constexpr size_t LongueurNomProfesseurGEPTransfert = 10;
struct TProfesseursGEPTransfert : TTableRattachee {
    std::function<std::string(uint32_t numero)> Nom;
    // The establishment's teacher the first 10 characters of whose name are `nom`; 0 none.
    std::function<uint32_t(uint32_t etablissement, const std::string& nom)> ChercherParNom;
    // Every division and service reference to the first goes to the second.
    std::function<void(uint32_t ancien, uint32_t nouveau)> RedirigerReferences;
};
VOK_CROCHETS(TProfesseursGEPTransfert, Enregistrements, Etablissement, Rattacher, Supprimer, Nom, ChercherParNom,
             RedirigerReferences);

// The establishment records, reached by their rank (0 the first, 1 the second).
struct TEtablissementsTransfert {
    std::function<uint32_t(int32_t rang)> DeRang; // 0 when missing
    std::function<int32_t(uint32_t numero)> Rang;
    std::function<void(uint32_t numero, int32_t rang)> FixerRang;
    std::function<std::string(uint32_t numero)> LibelleGenre; // the label of its kind of establishment
    std::function<std::string(uint32_t numero)> Nom;
    std::function<std::string(uint32_t numero)> Numero;
    std::function<double(uint32_t numero)> Date; // 0 when it has none
    std::function<void(uint32_t numero, double date)> FixerDate;
    std::function<bool(uint32_t numero)> Supprimer; // false when the table refuses
    std::function<void(uint32_t numero)> RendreCourant;
    // The first establishment's option byte, and the base parameter it goes with.
    std::function<uint8_t()> OptionPremierEtablissement;
    std::function<int32_t()> ParametreOptionPremierEtablissement;
};
VOK_CROCHETS(TEtablissementsTransfert, DeRang, Rang, FixerRang, LibelleGenre, Nom, Numero, Date, FixerDate, Supprimer,
             RendreCourant, OptionPremierEtablissement, ParametreOptionPremierEtablissement);

// One choice of the check-box message dialog: its text and whether it is ticked.
using TChoixMessage = std::pair<std::string, bool>;

struct CrochetsTransfert {
    TEtablissementsTransfert Etablissements;
    TTableRattachee DivisionsGEP;
    TTableRattachee GroupesGEP;
    TMatieresGEPTransfert MatieresGEP;
    TProfesseursGEPTransfert ProfesseursGEP;
    TTableRattachee ServicesGEP;
    TTableRattachee Classes;
    // The message dialog with check boxes: 1 when confirmed, the ticks given back.
    std::function<int32_t(const std::string& titre, const std::string& message, std::vector<TChoixMessage>& choix)>
        AfficherMessageAvecChoix;
    VOK_PAR_INTERFACE(AfficherMessageAvecChoix, "lists/ui/ServicesInterface", "les services de l'interface");
};
VOK_CROCHETS(CrochetsTransfert, Etablissements, DivisionsGEP, GroupesGEP, MatieresGEP, ProfesseursGEP, ServicesGEP,
             Classes, AfficherMessageAvecChoix);
CrochetsTransfert& CrochetsDuTransfert();

constexpr int32_t ModeConserverEtablissement = 0;
constexpr int32_t ModeTransfererEtablissement = 1;

// Asks which establishment goes into the other (mode 1) or which one is kept (mode 0). False when the
// base has no second establishment or the user cancels.
bool ChoisirEtablissementsATransferer(int32_t mode, uint32_t& etablissementGarde, TArrayOfCardinal& liste);
// Confirms, then runs the seven steps in order. False when the user says no or a step fails; then the
// base is as it was before.
bool TransfererEtablissements(uint32_t etablissementGarde, TArrayOfCardinal& liste);

bool TransfererDivisionsGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool TransfererGroupesGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool TransfererMatieresGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool TransfererProfesseursGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool SupprimerServicesGEP(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool TransfererClasses(uint32_t etablissementGarde, TArrayOfCardinal& liste);
bool SupprimerEtablissementsTransferes(uint32_t etablissementGarde, TArrayOfCardinal& liste);
