/*
 * Deletes the current partition, or explains why it cannot be deleted. The uses are read first as
 * bits: a bit set leads to the refusal message and ends there, otherwise the user is asked and the
 * deletion runs. The base is marked as modified only when the deletion succeeded.
 */
#include "lists/WinAffPartition.h"

#include "datafile/OuvertureBase.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ElevesEtLiens.h"
#include "lists/SuppressionProfesseurs.h"
#include "model/records/Partitions.h"

#include <array>
#include <vector>

std::string TexteRefusSuppressionPartition(uint8_t bits, const std::string& nom)
{
    std::vector<std::string> raisons;
    // Only bits 0 to 3 are looked at, in rising order. If none of them is set, the list of reasons
    // stays empty and so does the answer.
    for (uint8_t bit = 0; bit <= 3; ++bit)
        if ((bits >> bit) & 1u)
            raisons.push_back(bit == BitUtilisationPartition::PartieUtilisee
                                  ? TraduireCle("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible")
                                  : std::string());
    if (raisons.empty())
        return {};
    const std::array<std::string, 3> modeles = {
        TraduireCle("WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S"),
        TraduireCle("WinAffPartitionSuppressionImpossibleUnePartitionDeuxReferencements_S"),
        TraduireCle("WinAffPartitionSuppressionImpossibleUnePartitionTroisReferencements_S")};
    return Format(ListeComposee(modeles, raisons), {nom});
}

bool SupprimerPartitionAvecConfirmation()
{
    // Read at the start because both the refusal and the question quote it, while the partition is
    // still the current record.
    const std::string nom = NomPartitionCourante();
    const uint8_t bits = UtilisationPartitionCourante(UtilisationPartition::SansNom | UtilisationPartition::PartieUtilisee);
    if (bits != 0) {
        AfficherMessage(true, TexteRefusSuppressionPartition(bits, nom), TraduireCle("WinAffProfesseurSuppressionImpossible"),
                        true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    // A deletion is always asked, whatever the confirmation preference.
    if (AfficherMessage(true, TraduireCleFormat("WinAffPartitionConfirmationSuppressionUnePartition_S", {nom}), "", false, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 0) != ResultatMessage::Oui)
        return false;
    const bool fait = SupprimerPartitionCourante(GestionElevesActive(), false);
    if (fait)
        MarquerBaseModifiee();
    return fait;
}
