#pragma once

#include "framework/base/Crochets.h"
#include "framework/time/Semaines.h"
#include "printing/grids/CoursDansGrilleEmploi.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The timetables that show other blocks than a resource's weekly courses: the timetable of one actual week
// (substitute, cancelled and study-hall courses, with a note of what happened), the study-hall timetable (its
// blocks are study-hall ranges) and the class-council planning (its blocks are councils, its columns dates).

// The timetable of one week: the week's substitutes, cancelled courses and study halls besides the courses.
class TCoursDansGrilleEmploiParSemaine : public TCoursDansGrilleEmploi {
public:
    TCoursDansGrilleEmploiParSemaine(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                     const TTableRessources& ressources)
        : TCoursDansGrilleEmploi(ressource, 0, semaines, genre, ressources)
    {
    }

    void Remplir(const TOptionsImprimableGrille& options, bool premierSeulement) override;
    // What happened to the course in the week, in a framed note at the top of the block.
    void DessinerComplements(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                             const TOptionsImprimableGrille& options) override;

    // Black without colours; else red for a normal course, blue for a substitute, cancelled or study-hall
    // one, silver for any other.
    static TColor CouleurEtatSemaine(TypeCouleurCoursImp mode, uint8_t statut);
    // The note cut at blanks into lines of `largeur` when it is wider and more than one line is allowed; the
    // lines past `lignesMax` joined to the last one.
    static QStringList LignesNote(QPainter& canevas, const QString& texte, int32_t largeur, int32_t lignesMax);

protected:
    bool AjouterCours(const TOptionsImprimableGrille& options, uint32_t cours, const TCours& c,
                      const TypeDomaineHebdomadaire& semainesRelation, uint32_t ressource, uint8_t genre) override;

private:
    bool AjouterPieceSemaine(const TOptionsImprimableGrille& options, uint32_t cours, uint8_t statut, bool annule,
                             uint32_t debut, TypeTrancheImp jour, uint32_t duree);
    // The places of a cancelled or replaced course that no substitute of the same resource takes over.
    bool AjouterPartiesMaintenues(const TOptionsImprimableGrille& options, uint32_t cours, uint8_t statut,
                                  uint8_t genre, uint32_t ressource);
};

// The study-hall timetable of one resource: the ranges of the options' study-hall computation.
class TCoursDansGrilleEmploiPermanence : public TCoursDansGrilleEmploi {
public:
    TCoursDansGrilleEmploiPermanence(uint32_t ressource, const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                     const TTableRessources& ressources)
        : TCoursDansGrilleEmploi(ressource, 0, semaines, genre, ressources)
    {
    }

    void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
    // Nothing without a computation, or for several resources.
    void Remplir(const TOptionsImprimableGrille& options, bool premierSeulement) override;
    // The range's counts: "classes (students)" in a class grid, "students (resources)" elsewhere.
    void Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos) override;
    void DessinerComplements(QPainter&, const QRect&, TTaillesCoinsGrille&, const TOptionsImprimableGrille&) override {}
};

// The council session that a council planning prints; the councils subsystem gives it.
class ISessionConseilImp {
public:
    virtual ~ISessionConseilImp() = default;
    // The session's record, the resource of its general planning.
    virtual uint32_t Numero() const = 0;
    // The session's first and last days (days since 30 December 1899).
    virtual double DateDebut() const = 0;
    virtual double DateFin() const = 0;
    // The session's hours a day; 0 when it has none.
    virtual uint32_t PlacesParJour() const = 0;
    // The start (genre 0) or end (1) label of a slot of the session's hour table.
    virtual std::string LibelleHoraire(int32_t genre, uint32_t place) const = 0;
    // The council courses of the session, with the weeks of the relation that brought them (every week when
    // none); true stops.
    using TRoutineConseil = std::function<bool(uint32_t cours, const TypeDomaineHebdomadaire& semainesRelation)>;
    virtual void ParcourirConseils(const TRoutineConseil& routine) = 0;
    // Those of a record of the council print's participants table, by the participant's kind.
    virtual void ParcourirConseilsDuParticipant(uint32_t participant, const TRoutineConseil& routine) = 0;
    // The colour and the grade-closing date (0: none) of the course's council record.
    virtual TColor CouleurConseil(uint32_t cours) const = 0;
    virtual double DateClotureNotation(uint32_t cours) const = 0;
    // False when the course's council has no president.
    virtual bool President(uint32_t cours, std::string& civilite, std::string& nom) const = 0;
    virtual std::string Nom() const = 0;
    // A record of the council print's participants table: its name and civility; false when unknown.
    virtual bool Participant(uint32_t participant, std::string& civilite, std::string& nom) const = 0;
    // The council session of a participant, 0 when none.
    virtual uint32_t SessionDuParticipant(uint32_t participant) const = 0;
    // The participants a council print may print, records of the participants table: those selected in the
    // participants' list (scope 0) or every one of them (1).
    virtual std::vector<uint32_t> Participants(uint8_t portee) const = 0;
};

struct CrochetsConseilsImp {
    // The current council session; null when there is none.
    std::function<ISessionConseilImp*()> SessionCourante;
};
VOK_CROCHETS(CrochetsConseilsImp, SessionCourante);
CrochetsConseilsImp& CrochetsDesConseilsImp();

// The columns of a council planning are its dates; the hours are the session's.
class TCoordsUtilesEmploiConseil : public TCoordsUtilesEmploi {
public:
    TCoordsUtilesEmploiConseil(const TypeDomaineHebdomadaire& semaines, std::vector<int32_t> jours);

    void ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches) override;
    std::string LibelleHoraire(int32_t genre, uint32_t place, bool forcer) override;

    // Sorted.
    const std::vector<int32_t> Jours;
};

// The councils of a session, for one participant or the whole session, by date.
class TCoursDansGrilleEmploiConseil : public TCoursDansGrilleEmploi {
public:
    TCoursDansGrilleEmploiConseil(uint32_t ressource, std::vector<int32_t> jours, const TypeDomaineHebdomadaire& semaines,
                                  bool sessionEntiere, uint8_t genre, const TTableRessources& ressources);

    void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
    void Remplir(const TOptionsImprimableGrille& options, bool premierSeulement) override;
    // President, classes, rooms and the grade-closing date.
    void Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos) override;
    std::unique_ptr<TCoordsUtilesGrille> CreerCoordonnees() override;

    // Sorted.
    const std::vector<int32_t> Jours;
    const bool SessionEntiere;

private:
    bool AjouterConseil(const TOptionsImprimableGrille& options, ISessionConseilImp& session, uint32_t cours,
                        const TypeDomaineHebdomadaire& semainesRelation);
};
