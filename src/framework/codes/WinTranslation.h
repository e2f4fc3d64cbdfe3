#pragma once

#include <cstdint>
#include <string>

// The translation table: for a target record table (its handle, the context), which record number a
// stored or foreign reference becomes. Filled while a base file is read (1-based positions in the file)
// or while records are copied from another base (their record numbers there).

// Discards any table and starts an empty one; also clears the count of records left out.
void InitialiserTranslations();
void DetruireTranslations();
// The first translation of a reference in a context stays; a second one is refused.
void AjouterTranslation(uint32_t contexte, uint32_t source, uint32_t cible);
// Replaces valeur by its translation in the context; false (valeur left) when there is none.
bool AppliquerTranslation(uint32_t& valeur, uint32_t contexte);

// A record left out because a reference it holds has no translation is counted here, so that the
// reading or the import can tell the user instead of losing it silently.
void CompterEnregistrementSansTranslation();
uint32_t NombreEnregistrementsSansTranslation();
// The user's message for the records left out; empty when there were none.
std::string MessageEnregistrementsSansTranslation();
