#pragma once

// The work tables of a base of the old format while it is read: its resources (teachers, groups,
// classes, class parts, rooms) and its relations between resources, kept as they were read. Every
// base has them from the creation of its tables to their destruction; they are never saved. The
// readers of the old tables find there what an older resource number was, and translate it into
// the record it became under ContexteRessourcesAnciennes.

#include <cstdint>
#include <span>

// The resource record of the old format, every older layout brought to the one of 9.0.
constexpr uint32_t TailleRessourceAncienne = 256;
namespace RessourceAncienne {
constexpr uint32_t Nom = 0, Prenom = 31, Partition = 48, ReferenceGEP = 52, Genre = 124, Valeur132 = 132,
                   Valeur140 = 140;
constexpr uint32_t LargeurNom = 31, LargeurPrenom = 17;
} // namespace RessourceAncienne

// A relation record of the old format, older numbers untranslated.
constexpr uint32_t TailleRelationAncienne = 88;
namespace RelationAncienne {
constexpr uint32_t Numero = 0, Drapeau = 4, Genre1 = 5, Ressource1 = 8, Nom1 = 12, Genre2 = 43, Ressource2 = 44,
                   Nom2 = 48, Partition = 80, Valeur = 84;
constexpr uint32_t LargeurNom = 31;
} // namespace RelationAncienne

// The translation context of the older resource numbers (outside the contexts of the saved tables):
// the reading of the resources records there the record each resource became in its own table.
constexpr uint32_t ContexteRessourcesAnciennes = 0x00010001;

// Run when the tables of a base are created and destroyed (InscrireTablesRessourcesAnciennes).
void CreerTablesRessourcesAnciennes();
void LibererTablesRessourcesAnciennes();
void InscrireTablesRessourcesAnciennes();

// The handles (work records) of the current base; null outside a base.
void* TableRessourcesAnciennes();
void* TableRelationsAnciennes();

// Adds a record as it stands; the resources are numbered in the order of the stream (1, 2...).
bool AjouterRessourceAncienne(std::span<const uint8_t, TailleRessourceAncienne> ressource);
bool AjouterRelationAncienne(std::span<const uint8_t, TailleRelationAncienne> relation);
uint32_t NombreDeRessourcesAnciennes();
uint32_t NombreDeRelationsAnciennes();

// The genre byte of an older resource; -1 when there is none of that number.
int32_t GenreRessourceAncienne(uint32_t ancienne);
// The record an older resource of that genre became; false (numero left) when the resource is
// missing, of another genre, or was not kept.
bool TraduireRessourceAncienne(uint32_t& numero, uint8_t genre);
