/*
 * Builds, sorts and describes the rows of the services of one or more forecast classes. Remplir
 * reads the services into FLignes, then CalculerClesTri computes the keys and fills FOrdre, a
 * permutation that leads from a display position to a row. Everything that takes a position goes
 * through Ligne, so FOrdre must be recomputed whenever FLignes changes. Sons are sorted by their
 * father's values, which keeps each family together under any sort kind. Detailler and
 * SupprimerServicesSelectionnes change the services and then call Remplir, so positions taken
 * before them no longer hold.
 */
#include "forecast/displays/LignesServicesClassePrev.h"

#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/services/WinServiceClassePrev.h"

#include "datafile/CadreTables.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Disciplines.h"
#include "model/records/WinMatiere.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

using namespace cadre;

namespace lignes_services_classe_prev {
namespace {

constexpr uint8_t GenreConfirmationLSCP = 1;

// Record 0 gives position 0 without a search, so in an ascending sort a service without discipline
// or weighting does not come after those that have one.
uint32_t PositionLSCP(const Table& t, uint32_t numero, int32_t index)
{
    return numero == 0 ? 0 : XiPositionDeArticle(Handle(t), numero, index);
}

// Days become whole seconds, rounded to the nearest, so that tiny floating-point differences do
// not separate equal durations in the sort. One hour, 1/24 day, gives 3600 even if the product
// falls just below it.
int64_t SecondesLSCP(double jours) { return int64_t(std::floor(jours * 86400.0 + 0.5)); }

// The head count function takes no argument and reads the current service, hence the call inside
// AvecArticle. The result stays 0 if the routine does not run.
uint32_t EffectifReduitLSCP(uint32_t service)
{
    uint32_t minimum = 0;
    AvecArticle(TableServiceClassePrev, service, [&] {
        minimum = EffectifParGroupeMinimumServiceClassePrev();
        return true;
    });
    return minimum;
}

// A zero or negative duration gives an empty cell rather than a zero text.
std::string DureeLSCP(double jours)
{
    return jours > 0 && DureeSuperieureAReel(TypeDuree{jours}, 0) ? TOutilDuree::DureeEnChaine(TypeDuree{jours})
                                                                   : std::string();
}

} // namespace
} // namespace lignes_services_classe_prev

using namespace lignes_services_classe_prev;

// The index of a name here is the sort kind handled by the switch in CalculerClesTri:
// "ColDureeClasse" is entry 5 and case 5 sorts by DureeClasse. Moving a column means moving its
// case too.
const std::vector<std::string>& TInfosAffichageServiceClassePrev::Colonnes()
{
    static const std::vector<std::string> colonnes = {
        "ColActive",      "ColMatiere",        "ColModaliteDElection", "ColDiscipline",
        "ColEffectif",    "ColDureeClasse",    "ColDureeDedoublee",    "ColPonderation",
        "ColDureeReduite", "ColEffectifReduit", "ColDureeEleve"};
    return colonnes;
}

// Replaces the whole list of classes by this one; to show several, Classes is set directly and
// Remplir called.
void TInfosAffichageServiceClassePrev::AffecterClasse(uint32_t classePrev)
{
    Classes = {classePrev};
    Remplir();
}

void TInfosAffichageServiceClassePrev::Remplir()
{
    FLignes.clear();
    for (uint32_t classe : Classes) {
        const uint32_t position = PositionLSCP(TableClassePrev, classe, 3);
        // The numbers are gathered before any row is built, so the lookups on fathers and sons do
        // not run inside the walk.
        std::vector<uint32_t> services;
        PourChaqueServiceDeLaClassePrev(
            classe,
            [&] {
                services.push_back(NumeroServiceClassePrevCourant());
                return false;
            },
            true);
        for (uint32_t service : services) {
            TLigneServiceClassePrev l;
            l.Service = service;
            l.PositionClasse = position;
            // A father names itself as Pere, and that equality is the test for a father everywhere
            // else. NombreFils is filled for fathers only and stays 0 on a son.
            if (EstPereServiceClassePrev(service)) {
                l.Pere = service;
                l.NombreFils = NombreFilsServiceClassePrev(service);
            } else {
                l.Pere = PereDuServiceClassePrev(service);
            }
            FLignes.push_back(l);
        }
    }
    // FOrdre still holds indexes into the previous rows at this point, so it has to be rebuilt
    // before Ligne is used.
    CalculerClesTri();
}

// The rows are not read again; only their keys and the order change.
void TInfosAffichageServiceClassePrev::AffecterTri(uint8_t tri)
{
    Tri = tri;
    CalculerClesTri();
}

// Each row, son or father, takes its key from the father's record. Kind 1 has no case: the key
// stays 0 and the father's subject position decides.
void TInfosAffichageServiceClassePrev::CalculerClesTri()
{
    for (auto& l : FLignes) {
        const TServiceClassePrev pere = LireServiceClassePrev(l.Pere);
        int64_t valeur = 0;
        switch (Tri) {
        case 0: valeur = pere.Desactive ? 1 : 0; break;
        case 2: valeur = pere.ModaliteDElection; break;
        case 3: valeur = PositionLSCP(TableDiscipline, pere.Discipline, 6); break;
        case 4: valeur = pere.Effectif; break;
        case 5: valeur = SecondesLSCP(pere.DureeClasse); break;
        case 6: valeur = SecondesLSCP(pere.DureeDedoublee); break;
        case 7: valeur = PositionLSCP(TablePonderation, pere.Ponderation, 4); break;
        case 8: valeur = SecondesLSCP(pere.DureeReduite); break;
        case 9: valeur = EffectifReduitLSCP(l.Pere); break;
        // The three durations are added before rounding, so the total is rounded once.
        case 10: valeur = SecondesLSCP(pere.DureeClasse + pere.DureeDedoublee + pere.DureeReduite); break;
        default: break;
        }
        l.CleTri = valeur;
        l.PositionMatierePere = PositionLSCP(TableMatiere, pere.Matiere, 3);
        l.OrdreFils = l.Pere == l.Service ? 0 : PositionLSCP(TableMatiere, LireServiceClassePrev(l.Service).Matiere, 3);
    }
    FOrdre.resize(FLignes.size());
    std::iota(FOrdre.begin(), FOrdre.end(), size_t(0));
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this](size_t a, size_t b) {
        // Pere separates two fathers with the same value and subject, whose sons would otherwise
        // mix. With kind 4, a father of head count 24 and subject position 7 has (class, 24, 7,
        // father, 0), and its son of subject position 3 has (class, 24, 7, father, 3), just below
        // it.
        const auto &x = FLignes[a], &y = FLignes[b];
        return std::tie(x.PositionClasse, x.CleTri, x.PositionMatierePere, x.Pere, x.OrdreFils) <
               std::tie(y.PositionClasse, y.CleTri, y.PositionMatierePere, y.Pere, y.OrdreFils);
    });
}

// With FOrdre at 2, 0, 1, position 0 gives the row FLignes[2]. The pointer is good until the next
// Remplir.
const TLigneServiceClassePrev* TInfosAffichageServiceClassePrev::Ligne(uint32_t position) const
{
    return position < FOrdre.size() ? &FLignes[FOrdre[position]] : nullptr;
}

bool TInfosAffichageServiceClassePrev::AllerALigne(uint32_t position) const
{
    const auto* l = Ligne(position);
    return l && Chercher(TableServiceClassePrev, l->Service);
}

// A father without sons is no group: it shows its own values like an ordinary row.
bool TInfosAffichageServiceClassePrev::EstLigneGroupe(uint32_t position) const
{
    const auto* l = Ligne(position);
    return l && l->Pere == l->Service && l->NombreFils > 0;
}

bool TInfosAffichageServiceClassePrev::Detailler(uint32_t position)
{
    const auto* l = Ligne(position);
    if (!l || l->Pere != l->Service || !EstActifServiceClassePrev(l->Service))
        return false;
    const uint32_t pere = l->Service;
    // One son alone would split nothing, so a first call asks for two; a father with 2 sons then
    // goes to 3.
    const int nombre = l->NombreFils == 0 ? 2 : 1;
    bool fait = false;
    // The call stands before the || so that it runs on each turn, even once fait is true.
    for (int i = 0; i < nombre; ++i)
        fait = AjouterFilsServiceClassePrev(pere) || fait;
    Remplir();
    return fait;
}

// An empty selection asks nothing, and a refusal leaves the selection and the services as they
// were.
bool TInfosAffichageServiceClassePrev::SupprimerServicesSelectionnes()
{
    if (ServicesSelectionnes.empty())
        return false;
    const std::string texte = TraduireCle(ServicesSelectionnes.size() == 1 ? "WinAffServiceClassePrevSupprimerLeService"
                                                                            : "WinAffServiceClassePrevSupprimerLesServices");
    if (AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::Oui | BoutonsMessage::Non,
                        GenreConfirmationLSCP) != ResultatMessage::Oui)
        return false;
    bool supprime = false;
    // Existence is tested just before each deletion, and a selected father is passed over without
    // a message.
    for (uint32_t service : ServicesSelectionnes)
        if (ServiceClassePrevExiste(service) && !EstPereServiceClassePrev(service))
            supprime = SupprimerServiceClassePrevDeNumero(service) || supprime;
    ServicesSelectionnes.clear();
    Remplir();
    return supprime;
}

std::string TInfosAffichageServiceClassePrev::TexteDiscipline(uint32_t service)
{
    const uint32_t d = DisciplineServiceClassePrev(service);
    if (d == 0)
        return {};
    const std::string libelle = LibelleDeDiscipline(d), nom = NomDeDiscipline(d);
    return nom.empty() ? libelle : libelle + " (" + nom + ")";
}

std::string TInfosAffichageServiceClassePrev::TexteMefsService(uint32_t service)
{
    // The set sorts by position and drops repeats: (4, MEF 12), (2, MEF 30), (4, MEF 12) give the
    // codes of MEF 30 then MEF 12.
    std::set<std::pair<uint32_t, uint32_t>> mefs; // position in code order, MEF
    PourChaqueRelationMatiereMefDuServiceClassePrev(service, [&] {
        if (const auto* r = Article<TRelationMatiereMEF>(TableRelationMatiereMEF); r && RelationMatiereMEFCourante())
            mefs.emplace(PositionLSCP(TableMEF, r->MEF, 3), r->MEF);
        return false;
    });
    std::string texte;
    for (const auto& [p, mef] : mefs)
        texte += (texte.empty() ? "" : ", ") + CodeMEF(mef);
    return texte;
}

bool TInfosAffichageServiceClassePrev::EffectifEnRouge(uint32_t position) const
{
    const auto* l = Ligne(position);
    if (!l || EstLigneGroupe(position))
        return false;
    const TServiceClassePrev s = LireServiceClassePrev(l->Service);
    // The positive test comes before the conversion to unsigned, where a negative head count would
    // become a huge one. A head count equal to the class's is not red.
    return s.Effectif > 0 && uint32_t(s.Effectif) > EffectifClassePrev(s.ClassePrev);
}

std::string TInfosAffichageServiceClassePrev::TexteCellule(uint32_t position, std::string_view colonne) const
{
    const auto* l = Ligne(position);
    if (!l)
        return {};
    const TServiceClassePrev s = LireServiceClassePrev(l->Service);
    // The subject is answered before the group test because a group row still shows it; two
    // leading spaces indent a son. The other columns show the row's own service, though sorting
    // uses the father's values.
    if (colonne == "ColMatiere")
        return (l->Pere == l->Service ? "" : "  ") + LibelleMatiere(s.Matiere);
    if (colonne == "ColActive" || EstLigneGroupe(position))
        return {};
    if (colonne == "ColModaliteDElection") {
        static const char* const lettres[] = {"", "S", "O", "F", "N", "X"};
        return s.ModaliteDElection <= 5 ? lettres[s.ModaliteDElection] : "?";
    }
    if (colonne == "ColDiscipline")
        return TexteDiscipline(l->Service);
    if (colonne == "ColEffectif")
        return std::to_string(s.Effectif);
    if (colonne == "ColDureeClasse")
        return DureeLSCP(s.DureeClasse);
    if (colonne == "ColDureeReduite")
        return DureeLSCP(s.DureeReduite);
    if (colonne == "ColDureeDedoublee")
        return DureeLSCP(s.DureeDedoublee);
    if (colonne == "ColPonderation")
        return LibellePonderation(s.Ponderation);
    if (colonne == "ColEffectifReduit")
        return std::to_string(EffectifReduitLSCP(l->Service));
    if (colonne == "ColDureeEleve")
        return DureeLSCP(s.DureeClasse + s.DureeDedoublee + s.DureeReduite);
    return {};
}
