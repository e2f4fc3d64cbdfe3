#pragma once

#include "framework/time/Semaines.h"

#include <cstdint>
#include <vector>

struct TEtatPlanning;
struct TTexteBloc;

// The text records of a planning block built from the base: the subject and the other resources of the course
// as the printed resource (GenreImprime, RessourceImprimee) sees them, one record per text group (a lead
// resource and the resources listed with it), with the site, the label, the weighting and the alternation; and
// the records of the blocks sent to a reference number, sorted for their list.

struct TContexteTextesBloc {
    TypeDomaineHebdomadaire SemainesPeriode = TypeDomaineHebdomadaire::Toutes(); // the period entry printed
    TypeDomaineHebdomadaire SemainesFenetre = TypeDomaineHebdomadaire::Toutes(); // the main window's weeks
    bool ParCode = false;            // teachers named by their code for the planning kind printed
    bool CivilitesAffichees = false; // the school shows civilities
    uint32_t Eleve = 0;              // a planning of students: the student printed (its class printed)
    // Of the block: its room occurrences and its half.
    uint32_t Occurrences = 0;
    uint8_t Alternance = 2;
};

// The records of the course's block in `textes` (emptied first); false when none. GenreImprime and
// RessourceImprimee are left as they came, the printed resource current in its table (TraitementClasseDePartie
// is set while a part's planning is built through its class).
bool ConstruireTextesDuBloc(uint32_t cours, std::vector<TTexteBloc>& textes, TEtatPlanning& etat,
                            const TContexteTextesBloc& contexte);

// The lists of a record cut for the printed genre: a group's planning lists no group, class or part; a class's
// no class, nor groups without the class, nor parts of other classes; a part's no class or part, nor groups
// without the part. A lead of those kinds is not shown.
void AjusterListesDuBloc(TTexteBloc& texte, uint8_t genreImprime, uint32_t ressourceImprimee, bool nomDesGroupes);

// The records given a reference number added to `tries`, kept in order of number, half, lead genre and lead.
void TrierTextesBlocs(const std::vector<TTexteBloc>& textes, std::vector<TTexteBloc>& tries,
                      const TEtatPlanning& etat);
