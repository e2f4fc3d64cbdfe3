#pragma once

// The checker's model of the resources of a base: a teacher, a class or a room with its courses, the
// ranges of weeks in which those courses do not change, its unavailabilities over the year and the limits
// its record sets; and the cross checks, a teacher together with each class of its services and a class
// together with its teaching team.

#include "coherence/Verificateur.h"
#include "datafile/TableauIndices.h"
#include "framework/time/Semaines.h"
#include "placement/model/OccupationAnnuelle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TVRessourceXi;
class TVTypeDomaine;
class TVTypeFrequenceDomaine;
class TVZones;
struct TCours;
struct TRelationCoursRessource;

// Frequency class of a course from its weeks: every week, fixed first or second week, or free.
uint8_t ClasseFrequenceCours(uint8_t periode, uint8_t choixSemaine);

// One course of a resource, as the checker places it.
class TVCours : public TVElementDeRessource {
public:
    // From the current course record and course-resource relation; `poids` is the weight for the class.
    TVCours(TVRessourceXi* ressource, const TCours& cours, uint32_t numero, const TypeDomaineHebdomadaire& semaines,
            uint32_t poids, uint32_t partie);

    uint8_t ClasseFrequence() const { return ClasseFrequenceCours(Periode, ChoixSemaine); }
    // Sort rank: every week 4, fixed first week 3, fixed second week 2, free 1.
    uint8_t RangTri() const;
    uint32_t DureePonderee(bool pondere) const { return pondere ? Duree * Poids : Duree; }
    bool DepasseZoneLaPlusCourte(const TVZones& zones) const { return DepasseLaPlusCourte(zones, Duree); }
    // The zone set's smallest worked capacity is not 0 and is below the duration.
    static bool DepasseLaPlusCourte(const TVZones& zones, uint32_t duree);
    // Larger rank first, then the longer (weighted with option 0x20), then the longer in the other count.
    int32_t Comparer(const TVElementDe& autre, const TVParamTri* parametres, uint8_t options) const override;
    virtual TVCours* CoursPere() { return nullptr; }

    uint32_t Numero;
    uint32_t Duree;
    uint8_t Periode;
    uint8_t ChoixSemaine;
    uint32_t Poids;
    TypeDomaineHebdomadaire Semaines;
    uint32_t Partie; // the part of class the class attends through, 0 none
};

// A course of a class with its team teachers (those of occurrence 1).
class TVCoursAvecProfsEquipe : public TVCours {
public:
    // With `avecMatieres`, the subject each teacher teaches the class or part in the course is kept too.
    TVCoursAvecProfsEquipe(TVRessourceXi* ressource, const TCours& cours, uint32_t numero,
                           const TypeDomaineHebdomadaire& semaines, uint32_t poids, uint32_t partie,
                           bool avecMatieres = false);
    TTableauIndices Professeurs{4};
    // (teacher, subject), sorted: the teacher relation's own subject, else the course's; a teacher whose
    // share of the course leaves the class or part out gives none.
    std::vector<std::pair<uint32_t, uint32_t>> MatieresDesProfesseurs;
};

// A course of a teacher with every class it gathers.
class TVCoursAvecClassesService : public TVCours {
public:
    TVCoursAvecClassesService(TVRessourceXi* ressource, const TCours& cours, uint32_t numero,
                              const TypeDomaineHebdomadaire& semaines);
    bool AClasse(uint32_t classe) const;
    std::vector<uint32_t> Classes; // sorted
};

// Places of the constraint record of a resource: genre, record, occurrences, then V3 to V14.
namespace ValeurContrainte {
constexpr size_t DemiJourneeParJour = 3, MaxJour = 4, MaxMatin = 5, MaxApresMidi = 6, MaxMatins = 7,
                 MaxApresMidis = 8, JoursLibres = 9, DemiJourneesLibres = 10, NombreMatinsEcourtes = 11,
                 PlaceMatinsEcourtes = 12, NombreApresMidisEcourtes = 13, PlaceApresMidisEcourtes = 14;
}
using TContraintesRessource = std::array<uint32_t, 15>;
// The constraint values of a record; zeros when it does not exist (a room has none of its own).
TContraintesRessource LireContraintesRessource(uint8_t genre, uint32_t numero);

// A checker resource read from a record of the base.
class TVRessourceXi : public TVRessource {
public:
    TVRessourceXi(TVerificateur* verificateur, uint8_t genre, uint32_t numero, uint32_t occurrences);
    ~TVRessourceXi() override;

    TVListe* ListeDuGenre(uint8_t genre) override;
    bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif) override;

    bool Preparer() override;
    bool Tester() override;
    void Liberer() override;
    void RemplirEchec(TVEchec& echec) override;

    virtual void ConstruireCours(const TypeDomaineHebdomadaire& semaines);
    // The current course and relation, reached through `partie` (0 directly).
    virtual void AjouterCours(uint32_t partie);
    virtual void ConstruireGroupesSemaines();
    // The re-test of a week domain's failing frequency domain under the last failure's kinds, the
    // resource alone: true when it passes (or when there is nothing to re-test).
    bool RetesterGroupe(TVTypeDomaine& domaine);
    virtual uint32_t NombreOccurrences() const { return 1; }
    virtual void AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                             TVTypeFrequenceDomaine& domaine);
    virtual bool CoursRetenu(const TVCours& cours);
    virtual void PreparerListeCours(TVListe& liste);
    virtual void TerminerListeCours(TVListe& liste);

    int32_t TauxOccupation();
    bool TauxOccupationAcceptable() { return TauxOccupation() < 101; }
    void OccupationAnnuelleSurSemaines(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines) const;
    void MarquerFrequence(uint8_t classe, bool valeur) { Frequences[classe & 3] = valeur ? 1 : 0; }
    bool FrequencePresente(uint8_t classe) const { return Frequences[classe & 3] != 0; }
    bool UneFrequencePresente() const { return Frequences[0] | Frequences[1] | Frequences[2] | Frequences[3]; }
    void AjouterRessourceAssociee(TVRessourceXi* ressource);
    TVRessourceXi* RessourceAssociee(uint32_t numero) const;

    // The limit of the record alone (teacher, class or none), without the partner of a cross check.
    bool LireLimitePropre(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif);

    bool TauxEnAttente = true;
    int32_t Taux = 0;
    int32_t CurseurDomaine = -1;
    TypeDomaineHebdomadaire Semaines{};
    std::unique_ptr<TVokAnnuelRessource> Annuel;
    TContraintesRessource Contraintes{};
    std::map<uint32_t, TVRessourceXi*> Associees;
    bool Reteste = false;
    TVPool CoursPool;
    TVPool DomainesPool;
    std::array<uint8_t, 4> Frequences{};

    void CreerOccupationAnnuelle(const TypeDomaineHebdomadaire& semaines);

protected:
    // The week domains between the bounds of the courses' calendars' periods.
    void GroupesDesBornes(const std::vector<int32_t>& bornes);
    bool TesterDomaines(bool avecRetest);
};

class TVProfesseur : public TVRessourceXi {
public:
    TVProfesseur(TVerificateur* verificateur, uint32_t numero) : TVRessourceXi(verificateur, GenreVerif::Professeur, numero, 1) {}
    uint32_t Classe = 0; // the class whose team it belongs to
};

class TVProfesseurDEquipe : public TVProfesseur {
public:
    using TVProfesseur::TVProfesseur;
};

class TVClasse : public TVRessourceXi {
public:
    TVClasse(TVerificateur* verificateur, uint32_t numero) : TVRessourceXi(verificateur, GenreVerif::Classe, numero, 1) {}
    // One week domain per period of the class's own calendar.
    void ConstruireGroupesSemaines() override;
};

class TVSalle : public TVRessourceXi {
public:
    TVSalle(TVerificateur* verificateur, uint32_t numero, uint32_t occurrences)
        : TVRessourceXi(verificateur, GenreVerif::Salle, numero, occurrences)
    {
    }
    uint32_t NombreOccurrences() const override { return std::max<uint32_t>(Occurrences, 1); }
};

// A class of a teacher's services, with its occupancy over the teacher's weeks.
class TVClasseDeService : public TVClasse {
public:
    TVClasseDeService(TVerificateur* verificateur, uint32_t numero, uint32_t professeur)
        : TVClasse(verificateur, numero), Professeur(professeur)
    {
    }
    uint32_t Professeur;
};

// The services check: the teacher together with each of its classes in turn.
class TVProfesseurAvecService : public TVProfesseur {
public:
    using TVProfesseur::TVProfesseur;
    bool Preparer() override;
    bool Tester() override;
    void Liberer() override;
    void AjouterCours(uint32_t partie) override;
    bool CoursRetenu(const TVCours& cours) override;
    void AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                     TVTypeFrequenceDomaine& domaine) override;
    bool LireLimite(uint8_t genre, uint8_t sousGenre, uint32_t& limite, bool& actif) override;
    void RemplirEchec(TVEchec& echec) override;

private:
    TVClasseDeService* ClasseCourante() const;
    std::vector<uint8_t> FConstruits; // per week domain: built for the first class
};

// The team check: the class together with the teachers of its courses.
class TVClasseAvecEquipe : public TVClasse {
public:
    using TVClasse::TVClasse;
    bool Preparer() override;
    bool Tester() override;
    void Liberer() override;
    void AjouterCours(uint32_t partie) override;
    void ConstruireGroupesSemaines() override { TVRessourceXi::ConstruireGroupesSemaines(); }
    void AjouterOccupationsAssociees(TOccupationAB& paire, const TypeDomaineHebdomadaire& semaines,
                                     TVTypeFrequenceDomaine& domaine) override;
    void RemplirEchec(TVEchec& echec) override;

    TTableauIndices Equipe{16};

private:
    TOccupationAB FTravail;
    TOccupationAB FUne;
    std::vector<TVRessourceXi*> FEquipe;
};

// A place lost in the source is lost in the target too.
void AjouterPertes(const TOccupationAB& source, TOccupationAB& cible);
// The places where every one of the resources is unavailable over the weeks are lost in the target
// (`travail` and `une` are working tables).
void AjouterPertesCommunes(const std::vector<TVRessourceXi*>& ressources, const TypeDomaineHebdomadaire& semaines,
                           TOccupationAB& travail, TOccupationAB& une, TOccupationAB& cible);

// The resource of a record for a run mode (teachers with services in mode 2, classes with their team in
// mode 3), made an element of the verifier's pool of its genre.
TVRessource* CreerRessource(TVerificateur& verificateur, uint8_t genre, uint8_t mode, uint32_t numero);

// The heaviest set of pairwise linked parts of class among (total, part) pairs taken from a heap in its
// order; the best total, the parts of the set in `meilleures`.
class TTas;
int32_t PoidsMaximalPartiesLiees(TTas& tas, std::vector<uint32_t>& meilleures);
