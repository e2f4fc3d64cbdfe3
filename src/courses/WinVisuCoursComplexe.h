#pragma once

// What the complex course view does to the resources of one session: a resource added (or the group it
// completes there), replaced or removed at the same place and state, the partitions of the course's
// classes shown or dropped, and the lines of the partition chooser. The window only reads the gestures.

#include "datafile/TableauIndices.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ContexteCours;
struct TNoeudContexte;

// The change in progress on the current session (the course table's current record): the genre of the
// resource changed and the resource replaced (0 for an addition).
struct TEtatRessourceSeance {
    uint8_t Genre = 0;
    uint32_t Remplacee = 0;
    uint32_t Seance = 0;
};
const TEtatRessourceSeance& EtatRessourceSeance();

// Adds a resource to the current session with its checks (a refusal is shown as information and leaves the
// session unchanged); the course table is left on the session. True when added.
bool AjouterRessourceSeance(uint8_t genre, uint32_t ressource);
// The text of the refusal, empty when the resource may join the current session.
std::string RefusRessourceSeance(uint8_t genre, uint32_t ressource);
// Removes a resource from the current session, without question.
void RetirerRessourceSeance(uint8_t genre, uint32_t ressource);
// Removes the entry's resource from the first course of the context.
void RetirerRessourceEntree(const TNoeudContexte& entree, const ContexteCours& contexte);

// On the current session, kept at its place with its state, period and weeks: the old resource (0 to add)
// replaced by the new one (0 to remove). The simple form for teachers and rooms, the composite one for
// groups (their components follow), classes and parts (the groups holding the old one leave).
void RemplacerRessourceSimpleSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle);
void RemplacerRessourceCompositeSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle);
// The same on a given session, its sort keys recomputed after (and its GEP links for the composite one).
void RemplacerRessourceSeanceSimple(uint32_t seance, uint8_t genre, uint32_t ancienne, uint32_t nouvelle);
void RemplacerRessourceSeanceComposite(uint32_t seance, uint8_t genre, uint32_t ancienne, uint32_t nouvelle);
// Asks, then replaces in the session; a group without component cannot come in. True when done.
bool ConfirmerRemplacementRessourceSeance(uint8_t genre, uint32_t ancienne, uint32_t nouvelle, uint32_t seance);

// The resources of the context's entries of the list kind (GenreNoeud) that are available for the session,
// in the context's order.
std::vector<uint32_t> RessourcesDisponiblesPourSeance(const ContexteCours& contexte, uint8_t genreNoeud,
                                                      uint32_t seance);

// ---- Partitions
// A part of the partition is held by a course that is neither the father nor one of its sessions.
bool PartitionUtiliseeAilleurs(uint32_t partition, uint32_t pere);
// Made by a generation (kinds 1 to 5), of a class of the father, and used nowhere else.
bool PartitionNouvelle(uint32_t partition, uint32_t pere);

// The partitions the view shows and those the user chose.
struct TPartitionsVisuCours {
    TTableauIndices Affichees;
    TTableauIndices Choisies;
};
// Takes a partition off the view (its parts leave the father's sessions and the context) and shows another;
// `classe` picks the class's question. Nothing for the same partition twice or without context; `notifier`
// is called when something was done. True when done.
bool ChangerPartition(ContexteCours* contexte, TPartitionsVisuCours& partitions, uint32_t retiree, bool classe,
                      bool demander, uint32_t montree, const std::function<void()>& notifier);

// ---- The partition chooser's lines
namespace GenreLignePartition {
constexpr uint8_t Classe = 0, Partition = 1, Partie = 2;
} // namespace GenreLignePartition
struct TLignePartition {
    uint8_t Genre = 0;
    std::string Texte;
    uint32_t Valeur = 0;
    uint32_t Article = 0;
    int64_t Cle = 0;
    bool Cochee = false;
};
// The lines of the classes offering partitions, sorted by class, partition and part; a partition shown on
// its own account (shown and not chosen) is left out. Checks come from `avant` (a rebuild) or else from the
// chosen partitions.
std::vector<TLignePartition> LignesPartitions(const TTableauIndices& classes, const TTableauIndices& choisies,
                                              const TTableauIndices& affichees,
                                              const std::vector<TLignePartition>* avant);
// The sort key: class, partition and part by their place in their tables' name index.
int64_t ClePartition(uint32_t classe, uint32_t partition, uint32_t partie);
// Only partition lines are chosen.
bool LignePartitionChoisissable(const TLignePartition& ligne);
// The checked partition lines join the chosen partitions, the unchecked ones leave them; true when a line
// was handled.
bool AppliquerLignesPartitions(const std::vector<TLignePartition>& lignes, TTableauIndices& choisies);
// The text a line shows in the list.
std::string TexteLignePartition(const TLignePartition& ligne);
