#pragma once

// The context that the course constraint sets hand to every course constraint: besides the course,
// resource and options of the base context, what one evaluation needs to know about the course (its
// kinship, father, week kind, site, mask and subjects), the restriction to one day or place, the
// courses and weeks given, the half-board data per day and week, and a cache of per-place course
// domains. The sets fill it before an evaluation and clear it after; the constraints read it.

#include "framework/time/ListeCardinaux.h"
#include "framework/time/Semaines.h"
#include "model/records/Cours.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/Contraintes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TOccupationRessources;

class TAssociationCardinalCardinal;
class TMasqueCours;
class TTableauDomaine;
class TTableauIndices;

// A lunch window of one start place: the narrowed morning end and afternoon start.
struct TFenetreRepas {
    uint32_t X = 0;
    uint32_t Y = 0;
};
// The nine counts of a course's spans at one start place.
struct TDecompositionPlage {
    uint32_t Comptes[9]{};
};
// The half-day bounds of a day and week, and the per-start windows and decompositions of half-board.
struct TypeInfoDJ {
    uint32_t A = 0; // end of the morning side
    uint32_t B = 0; // start of the afternoon side
    std::vector<TFenetreRepas> Fenetres;
    std::vector<TDecompositionPlage> Decompositions;
};
// The lunch services (bits 0 to 3) of a day and week: assigned, possible, least filled.
struct TServicesDemiPension {
    uint32_t Affectes = 0;
    uint32_t Possibles = 0;
    uint32_t MoinsRemplis = 0;
};

#pragma pack(push, 1)
// A record of the course-domain cache; its domain (one week set per place of the day) is owned by the
// record.
struct TEntreeDomaineCours {
    uint8_t Genre;
    uint32_t Ressource;
    uint32_t Cours;
    TTableauDomaine* Domaine;
};
#pragma pack(pop)

// The course and relation tables of the current base, looked up through the frame (which checks the live
// table and the base slot) when an evaluation takes its course, and forgotten when it ends: during one
// neither the current base nor its units change. Outside an evaluation they are looked up at each call.
struct TTablesEvaluation {
    TCours* Cours = nullptr;
    TRelationCoursRessource* Relations = nullptr;
    bool Tenues = false;
    // Whether the occupancy of the resources was brought up to date since they were taken.
    bool OccupationAJour = false;
    // The evaluated course as the evaluation took it, while it holds the tables: the kinds read its fields
    // there rather than reading it again into the work record.
    const TCours* CoursPris = nullptr;
};


class TContexteContraintesCours : public TContexteContraintes {
public:
    static constexpr uint32_t Jours = 7;

    explicit TContexteContraintesCours(const TDimensionsGrille& dimensions);
    ~TContexteContraintesCours() override;

    TEntreeDomaineCours* DomainesCours = nullptr; // the cache's work record; null when absent
    uint8_t ParenteEvaluee = 0;
    uint32_t PereCours = 0;
    uint8_t PeriodeCours = 0;
    uint32_t JourUnique = 0;
    TypeDomaineHebdomadaire SemainesPlaceUnique{};
    uint32_t SiteCours = 0;
    bool FilsDePereNonPlace = false;
    // The occupancy of the resources of the placement the set evaluates for, from which the kinds may take
    // the related courses (none for the replacements' set, whose walks ask the cancelled courses' hook).
    TOccupationRessources* OccupationTenue = nullptr;
    // That occupancy brought up to date with the course table: once while the tables are held (an evaluation
    // writes no record), at each call otherwise.
    TOccupationRessources* OccupationActualisee();
    // Read-only during an evaluation: a copy of the context shares it.
    std::shared_ptr<const TMasqueCours> MasqueCours;
    // Initialised and freed around each evaluation by its owner; a copy shares its storage.
    TListeCardinaux MatieresCours{};
    uint32_t NombreDOccurences = 0;
    // Against a second resource, while a resource other than that one (or a room of its group) is applied;
    // cleared when the evaluation ends, not copied.
    bool AutreRessourceDifferente = false;
    uint8_t Reserve = 0;
    TTableauIndices* CoursDonnes = nullptr; // not owned
    TypeDomaineHebdomadaire SemainesCoursDonnes{};
    // For a room, the occurrences to use; under 0xFFFFFFFF, the classes counted for half-board.
    std::unique_ptr<TAssociationCardinalCardinal> ComptesImposes;

    // The related course a walk of the indirect kinds hands them (its number, record and the relation that
    // brought it), as copies: the walk leaves the work records of the course and relation tables where the
    // evaluation set them. While one is handed the kinds read it through the accessors below, which
    // otherwise give the tables' current records.
    struct TCoursLie {
        uint32_t Numero = 0;
        TCours Article{};
        TRelationCoursRessource Relation{};
    };
    const TCoursLie* CoursLie = nullptr;
    const TCours* ArticleLie() const { return CoursLie != nullptr ? &CoursLie->Article : TableCours(); }
    uint32_t NumeroLie() const;
    const TRelationCoursRessource* RelationLiee() const
    {
        return CoursLie != nullptr ? &CoursLie->Relation : TableRelations();
    }

    TTablesEvaluation Tables;
    void TenirTables() { Tables = {TableCoursCourante(), RelationCoursRessourceCourante(), true}; }
    // The copy of the evaluated course kept while the tables are held; `cours` must be Cours.
    void GarderCours(const TCours& cours)
    {
        FCoursPris = cours;
        Tables.CoursPris = &FCoursPris;
    }
    // The evaluated course's copy when it is `cours` and the tables are held, null otherwise.
    const TCours* CoursPris(uint32_t cours) const { return cours != 0 && cours == Cours ? Tables.CoursPris : nullptr; }
    void OublierTables() { Tables = {}; }
    // Counts the held tables in the check while it is active (see TVerificationTablesTenues).
    void VerifierTables() const;
    TCours* TableCours() const { return Tables.Tenues ? Tables.Cours : TableCoursCourante(); }
    TRelationCoursRessource* TableRelations() const
    {
        return Tables.Tenues ? Tables.Relations : RelationCoursRessourceCourante();
    }

    // For writing: the services may no longer be all empty.
    TServicesDemiPension& Services(uint32_t jour, int32_t semaine)
    {
        ServicesVides = false;
        return FServices[size_t(jour) * 52 + size_t(semaine - 1)];
    }
    const TServicesDemiPension& LireServices(uint32_t jour, int32_t semaine) const
    {
        return FServices[size_t(jour) * 52 + size_t(semaine - 1)];
    }
    // Every entry of the services is empty: emptied since nobody asked for one to write.
    bool ServicesVides = true;
    // For writing: the bounds put back last no longer stand for what the entries hold.
    TypeInfoDJ& InfosDemiJournee(uint32_t jour, int32_t semaine)
    {
        BornesRemises.Valides = false;
        return FInfosDJ[size_t(jour) * 52 + size_t(semaine - 1)];
    }
    const TypeInfoDJ& LireInfosDemiJournee(uint32_t jour, int32_t semaine) const
    {
        return FInfosDJ[size_t(jour) * 52 + size_t(semaine - 1)];
    }
    // What the putting back of the bounds wrote (the mid-day sides, over the weeks, the days it has put back
    // since the sides or weeks changed) while nothing else has written the entries since.
    struct TBornesRemises {
        bool Valides = false;
        uint32_t Matin = 0, ApresMidi = 0;
        uint64_t Semaines = 0, Jours = 0;
        bool operator==(const TBornesRemises&) const = default;
    };
    TBornesRemises BornesRemises;

    // Every field but ComptesImposes and the held tables (which belong to the evaluation holding them); the
    // cache, the subject list's storage, the given courses and the mask are shared.
    void Copier(const TContexteContraintes& source) override;
    // True unless the course evaluated is a father whose complex course is not read directly.
    bool LectureDirecte(uint32_t cours) const override;

    // ---- The course-domain cache ----
    void CreerCache();
    void LibererCache();
    bool CacheExiste() const { return DomainesCours != nullptr; }
    void NouvelleEntree();
    // The per-place domain of the course under the current relation's resource, recorded in the
    // cache; false when it was there already.
    bool ConstruireDomaine(uint32_t cours, bool avecParties);
    bool ChercherDomaine();
    TTableauDomaine* DomaineCourant() const { return DomainesCours != nullptr ? DomainesCours->Domaine : nullptr; }

    void ViderInfosDemiJournee();
    void ViderServices();

    // The current course's place and weeks (its own place and potential weeks while it is a son whose
    // father is not placed); the related course's while one is handed.
    uint32_t PlaceCours() const;
    TypeDomaineHebdomadaire SemainesCours() const;

    // With the single-place option off, each is true.
    bool PlaceAdmise(uint32_t place) const { return !Option(OptionsContexte::PlaceUnique) || place == Place; }
    bool JourAdmis(uint32_t jour) const { return !Option(OptionsContexte::PlaceUnique) || jour == JourUnique; }
    bool PlaceDansJourAdmis(uint32_t place) const
    {
        return !Option(OptionsContexte::PlaceUnique) || PlacesParJour() == 0 || place / PlacesParJour() == JourUnique;
    }
    // At one place only: whether the related course handed, else the current course of the course table,
    // starts and ends outside the place's day, or lasts nothing. False in the other modes.
    bool CoursHorsDuJour() const;
    // The same for course `t` (read in place).
    bool CoursHorsDuJour(const TCours* t) const;
    // The same from the course's length, place and parentage.
    bool CoursHorsDuJour(uint32_t duree, uint32_t place, uint8_t parente) const;

    static void AjouterDecomposition(TDecompositionPlage& cible, const TDecompositionPlage& source);

private:
    void Prendre(uint32_t k, bool avecParties);
    void Marquer(uint32_t k, bool avecParties);
    bool ParcourueAPart(uint32_t cours) const;

    TCours FCoursPris{};
    uint8_t FGenreCle = 0;
    uint32_t FRessourceCle = 0;
    std::array<TServicesDemiPension, Jours * 52> FServices{};
    std::vector<TypeInfoDJ> FInfosDJ;
};
