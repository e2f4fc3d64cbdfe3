/*
 * Creates the course table with its indexes and gives access to the one of the current base. The
 * sort keys are described once, as lists of record members in Parties, and CreerTableCours turns
 * them into index definitions. TableCoursCourante finds the table through the hook that the course
 * table's unit fills.
 */
#include "model/records/Cours.h"
#include "model/records/RaisonsEchec.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace {

// One part of a sort key: where the member sits in TCours, its width in bytes and how two values
// compare.
struct PartieIndex {
    uint16_t membre;
    uint16_t largeur;
    TComparaisonCle comparer;
};

constexpr PartieIndex Octet(uint16_t membre) { return {membre, 1, ComparerOctet}; }
constexpr PartieIndex OctetInverse(uint16_t membre) { return {membre, 1, ComparerOctetInverse}; }
constexpr PartieIndex Cardinal(uint16_t membre) { return {membre, 4, ComparerCardinaux}; }
constexpr PartieIndex Entier(uint16_t membre) { return {membre, 4, ComparerEntiers}; }

constexpr uint16_t Statut = offsetof(TCours, StatutCours), DansDomaine = offsetof(TCours, DansDomaine),
                   EstExtrait = offsetof(TCours, EstExtrait), EtatDuCours = offsetof(TCours, Etat),
                   NonUrgence = offsetof(TCours, NonUrgence), Parente = offsetof(TCours, Parente),
                   Tri1 = offsetof(TCours, ValeurTri1), Tri2 = offsetof(TCours, ValeurTri2),
                   Pere = offsetof(TCours, CoursPere), Raison = offsetof(TCours, RaisonEchec);

// Row i - 1 describes index i, so the rows must keep the order of the IndexCours numbers. Within a
// row the first part sorts first and the later ones settle ties. The vectors are filled during
// static initialisation, so no table can be created before that.
const std::vector<PartieIndex> Parties[IndexCours::Nombre] = {
    {Cardinal(offsetof(TCours, Ident))},
    {Entier(offsetof(TCours, Position))},
    {Octet(Statut), OctetInverse(DansDomaine), OctetInverse(EstExtrait), Octet(EtatDuCours), Entier(NonUrgence),
     Octet(Parente)},
    {Cardinal(offsetof(TCours, Matiere))},
    {Octet(Statut), OctetInverse(DansDomaine), OctetInverse(EstExtrait), Entier(Tri1), Entier(Tri2), Cardinal(Pere),
     Octet(Parente)},
    {Cardinal(offsetof(TCours, ServiceEVS))},
    {Octet(Statut), Octet(Parente), Cardinal(Pere)},
    {Octet(Statut), Octet(Parente), OctetInverse(DansDomaine), OctetInverse(EstExtrait), Octet(EtatDuCours), Octet(Raison)},
    {Entier(Tri1), Entier(Tri2), Cardinal(Pere), Octet(Parente)},
    {Cardinal(offsetof(TCours, IdentifiantCours))},
    {Cardinal(offsetof(TCours, PresidentConseil)), Cardinal(offsetof(TCours, Matiere))},
};

} // namespace

void CreerTableCours(void*& handle)
{
    XiCreerTable(handle, -1, sizeof(TCours), IndexCours::Nombre);
    for (int32_t i = 1; i <= IndexCours::Nombre; ++i) {
        const auto& parties = Parties[i - 1];
        // Only the Ident index passes true here.
        XiDefinirIndex(handle, i, int32_t(parties.size()), i == IndexCours::Ident);
        // Parts are numbered from 1 again in each index.
        int32_t numero = 1;
        // The handle is also the address of the current record, so each key part is given as an
        // address inside it. The table must already exist at this point.
        for (const PartieIndex& p : parties)
            XiDefinirCle(handle, i, numero++, static_cast<uint8_t*>(handle) + p.membre, p.largeur, p.comparer);
    }
}

CrochetsTableCours& CrochetsDeLaTableCours()
{
    // Built at the first call, so units can fill it at start-up in whatever order they run.
    static CrochetsTableCours crochets;
    return crochets;
}

TCours* TableCoursCourante()
{
    // The handle is looked up at each call, since it changes with the current base; the result is
    // null until the hook is filled.
    const cadre::Table* d = CrochetsDeLaTableCours().Table;
    return d ? static_cast<TCours*>(cadre::Handle(*d)) : nullptr;
}

const char* TexteRaisonEchec(uint8_t raison)
{
    // The position is the value of RaisonEchec: 2 gives "PasDePlace", and 11 or more gives "?".
    static constexpr const char* Noms[] = {"Indéterminé",
                                           "DomaineCloturé",
                                           "PasDePlace",
                                           "PlageTropPetite",
                                           "TropCoursMM",
                                           "TropDuréeCoursMM",
                                           "PlageAvecInterclasse",
                                           "PasDePlaceAvecPlagesLibres",
                                           "PlageAvecDP",
                                           "AucuneSolution",
                                           "QuinzaineCoursFilsIncompatibleDomaine"};
    return raison < std::size(Noms) ? Noms[raison] : "?";
}
