#pragma once

// The rows of the teaching team of a class or part of class: each teacher who teaches its courses (also
// those of its parts, unless the resource alone is asked) with the weekly time over the chosen weeks, and
// its main teachers, marked, with no time when they do not teach it. By subject, a teacher of two subjects
// gives two rows (by subject label, then teacher name) and still counts once. Shared by the team displays,
// the team columns of the class lists and the prints.

#include "framework/time/Semaines.h"
#include "framework/time/Temps.h"

#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

struct TCours;

class TInfosAffichageListeEquipePedagogique {
public:
    struct Ligne {
        uint32_t Professeur = 0;
        int32_t PositionProfesseur = 0;
        int32_t PositionMatiere = 0; // 0 unless by subject
        uint32_t Matiere = 0;
        bool ProfPrincipal = false;
        double Duree = 0; // days, as TypeDuree
    };

    // Genre 2 a class, 3 a part of class; the other genres (teacher, group, room) give the teachers of their own
    // courses, without main teachers.
    TInfosAffichageListeEquipePedagogique(uint8_t genre, bool parMatiere, const TypeDomaineHebdomadaire& semaines,
                                          bool ressourceSeule, uint32_t ressource);
    virtual ~TInfosAffichageListeEquipePedagogique() = default;

    uint32_t NombreLignes() const { return uint32_t(FLignes.size()); }
    // The teachers, each counted once whatever its rows.
    uint32_t NombreProfesseurs() const;
    uint32_t NombreLignesDuProfesseur(uint32_t professeur) const;
    bool ContientProfesseur(uint32_t professeur) const { return NombreLignesDuProfesseur(professeur) != 0; }
    const Ligne& LigneA(uint32_t i) const { return FLignes[i]; }
    // The row of a teacher position, -1 when none.
    int32_t ChercherPositionProfesseur(int32_t position) const;
    std::string CiviliteLigne(uint32_t i) const;
    std::string NomLigne(uint32_t i) const; // form 2
    std::string TexteDureeLigne(uint32_t i) const;
    bool ProfPrincipalSansHeures(uint32_t i) const { return FLignes[i].ProfPrincipal && FLignes[i].Duree == 0; }
    // Whether the teacher is among the rows as a main teacher without time.
    bool ProfesseurPrincipalSansHeures(uint32_t professeur) const;
    void RetirerProfsPrincipauxSansHeures();
    // The class of the resource (the part's class for a part).
    uint32_t Classe() const { return FClasse; }
    uint8_t Genre() const { return FGenre; }
    // The row's teacher put into the class's first slot when it is empty, else the second; cleared from the
    // slot that holds it (the first looked at first). False when nothing could be written.
    bool NommerProfPrincipal(uint32_t i);
    bool DenommerProfPrincipal(uint32_t i);

    virtual void AjouterProfesseur(uint32_t professeur);
    virtual void Construire();

protected:
    // The courses walked, each with the weeks of the walked resources' relations to it.
    using TCoursEquipe = std::map<uint32_t, TypeDomaineHebdomadaire>;
    // For the derived rows, which build once their own fields are set.
    TInfosAffichageListeEquipePedagogique(uint8_t genre, bool parMatiere, const TypeDomaineHebdomadaire& semaines,
                                          bool ressourceSeule, uint32_t ressource, bool construire);
    // Whether the course is left out of the team: a father course (its sons count).
    virtual bool CoursCourantEstPere(uint32_t cours, const TCours& c, const TypeDomaineHebdomadaire& semainesRelation) const;
    // The places a course counts for: its length.
    virtual uint32_t DureeCours(uint32_t cours, const TCours& c) const;
    // The resource's courses (of its parts for a class, of its class for a part, unless the resource alone).
    virtual void ListerCours(TCoursEquipe& cours) const;
    // The teaching courses of one resource over the weeks added to the list.
    void AjouterCoursDe(uint8_t genre, uint32_t ressource, TCoursEquipe& cours) const;

    uint8_t FGenre;
    bool FParMatiere;
    TypeDomaineHebdomadaire FSemaines;
    bool FRessourceSeule;
    uint32_t FRessource;
    uint32_t FClasse = 0;
    std::vector<Ligne> FLignes;
};

// ---- A teacher's classes as main teacher (the principal-teacher chooser) --------------------------------

// The classes the teacher's courses (fathers left out) are given to, directly or through a part, each counted
// once a course with the course's weekly time (days) prorated over its weeks, in the order found; the cursors
// kept.
std::vector<std::pair<uint32_t, double>> DureesDesClassesDuProfesseur(uint32_t professeur);
// The classes of which the teacher is first or second main teacher (first ones first), the cursor kept.
std::vector<uint32_t> ClassesDuProfPrincipal(uint32_t professeur);
// The first and second main teachers of a class; false without the class. The cursor kept.
bool ProfsPrincipauxDeClasse(uint32_t classe, uint32_t& premier, uint32_t& second);
// What the chooser set for a class: the teacher made its first and/or second main teacher (a nomination the
// councils refuse leaves that slot), or neither (then also taken out of its councils when he does not teach
// it); a second alone moves up to first. The councils' members deposed are added to `deposes`. The cursor kept.
void AppliquerProfPrincipalDeClasse(uint32_t classe, uint32_t professeur, bool premier, bool second, bool enseigne,
                                    uint32_t& deposes);
