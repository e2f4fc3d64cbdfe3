#pragma once

#include "framework/base/Crochets.h"

#include <cstdint>
#include <functional>
#include <string>

// The families chosen to filter the lists: for each workgroup number and each display genre, a family
// record or none (0); and the family kind that the current genre's menu works on.
constexpr int32_t NombreGroupesFamilles = 10;
constexpr int32_t NombreGenresFamilles = 18;
uint32_t FamilleChoisie(uint8_t groupe, uint8_t genre);
void ChoisirFamille(uint8_t groupe, uint8_t genre, uint32_t famille);
void OublierFamillesChoisies();

// The family kind of a display genre for the family menu: teachers 2, classes 4, students 7, others 1.
uint8_t GenreFamilleDuGenreAffichage(uint8_t genre);
extern uint8_t GenreFamilleCourant;
void FixerFamilleGenreCourant();
// The page of the families' parameters for a display genre.
std::string PageParametresFamilles(uint8_t genre);
// On loading the main base: the first family of each kind chosen for the kind's genre in every workgroup.
void ChoisirPremieresFamilles();
// The display genre of a family kind (1 to 7; 0 for another).
uint8_t GenreAffichageDuGenreFamille(uint8_t genreFamille);
// Every slot that names the family `ancienne` names `nouvelle` (0 none).
void RemplacerFamilleChoisie(uint32_t ancienne, uint32_t nouvelle);

struct CrochetsMenusFamilles {
    // The parameters window opened at that group and page.
    std::function<void(const std::string& groupe, const std::string& page)> OuvrirParametres;
    // The list of the genre sorted again when it is sorted on its family column.
    std::function<void(uint8_t genre)> TrierSurFamille;
    // The council session period at that position chosen for the teacher lists (none when absent).
    std::function<void(int32_t position)> ChoisirPeriodeSession;
    // The teacher list sorted again when it is sorted on its period column.
    std::function<void()> TrierProfesseursSurPeriode;
};
VOK_CROCHETS(CrochetsMenusFamilles, OuvrirParametres, TrierSurFamille, ChoisirPeriodeSession,
             TrierProfesseursSurPeriode);
CrochetsMenusFamilles& CrochetsDesMenusFamilles();

// What the main window's menus do (TEcranPrincipal forwards to them).
void ChoisirFamilleParMenu(int32_t tag);
void ChoisirPeriodeSessionParMenu(int32_t tag);
