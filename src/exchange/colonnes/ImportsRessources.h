#pragma once

#include <string>

#include "exchange/colonnes/ImportationEnColonnes.h"

// The column imports of subjects, rooms and classes: each creates the records its lines name and leaves the
// existing ones alone.

struct TEtatImportMatiere {};
struct TEtatImportSalle {};
// A line names a class ("6A") or a part of a class ("<6B><LV2>ALL"), which brings its class and partition.
struct TEtatImportClasse {};
// A line finds or creates its MEF and gives it one subject relation, with that relation's weighting,
// discipline, head counts, durations and election modality.
struct TEtatImportMEF {};

using TImportEnColonnesMatiere = TImportDeGenre<TEtatImportMatiere>;
using TImportEnColonnesSalle = TImportDeGenre<TEtatImportSalle>;
using TImportEnColonnesClasse = TImportDeGenre<TEtatImportClasse>;
using TImportEnColonnesMEF = TImportDeGenre<TEtatImportMEF>;

// A line finds its teacher by name and first name (or the only one of that name without first name) and
// updates it, or creates it; its service sheet follows, made when missing.
struct TEtatImportProfesseur {};
// A line finds its student by name, first name and birth date (or by name and first name, or by name alone
// without first name) and updates it, or creates it; then its class, options and two guardians. The first real
// run puts the base in student management, or stops when the user refuses.
struct TEtatImportEleve {
protected:
    // Past the passage to student management: the end of the run may tidy the guardians.
    bool FLance = false;
};

using TImportEnColonnesProfesseur = TImportDeGenre<TEtatImportProfesseur>;
using TImportEnColonnesEleve = TImportDeGenre<TEtatImportEleve>;

template <>
void TImportEnColonnesClasse::Commencer();
template <>
void TImportEnColonnesEleve::Commencer();
