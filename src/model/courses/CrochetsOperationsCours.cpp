/*
 * Carries out the placing, unplacing, deletion and distribution check of the current course,
 * either through a routine installed in the shared CrochetsOperationsCours or, for want of one, on
 * the course record itself. Function-local statics hold the hooks, the copy position with its
 * mark, and the nesting count of TRemiseEnPlace. The course to act on has to be the current record
 * of the course table before the call.
 */
#include "model/courses/CrochetsOperationsCours.h"

#include "datafile/Xi.h"
#include "framework/codes/DataChange.h"
#include "model/records/Cours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "settings/InfosBase.h"

TPositionCopie& PositionCopie()
{
    static TPositionCopie position;
    return position;
}

bool& PositionCopieFixee()
{
    static bool fixee = false;
    return fixee;
}

namespace {
int32_t& NiveauRemiseEnPlace()
{
    static int32_t niveau = 0;
    return niveau;
}
} // namespace

TRemiseEnPlace::TRemiseEnPlace() { ++NiveauRemiseEnPlace(); }
TRemiseEnPlace::~TRemiseEnPlace() { --NiveauRemiseEnPlace(); }
// A count rather than a flag, so holders can nest: with two alive the level is 2, and the answer
// stays true until both are destroyed.
bool RemiseEnPlaceEnCours() { return NiveauRemiseEnPlace() > 0; }

CrochetsOperationsCours& CrochetsDesOperationsCours()
{
    static CrochetsOperationsCours crochets;
    return crochets;
}

void PlacerCoursCourantParCrochet(uint8_t etat, uint32_t place, bool extrait, uint8_t periode,
                                  const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = TableCoursCourante();
    if (!c || XiNumeroCourant(c) == 0)
        return;
    if (const auto& placer = CrochetsDesOperationsCours().PlacerCours) {
        placer(XiNumeroCourant(c), etat, place, extrait, periode, semaines);
        return;
    }
    // Kept whole so that a refused write can put the work record back as it was.
    const TCours avant = *c;
    const bool place_ = etat >= EtatCours::Impose && etat <= EtatCours::Pose;
    c->Etat = etat;
    c->Place = place;
    c->EstExtrait = extrait ? 1 : 0;
    c->Periode = periode;
    // Placed in the weeks of its week kind.
    const TypeInfosBase& infos = InfosBase();
    const uint8_t genre = GenreAlternanceDeFrequence(periode);
    const TypeDomaineHebdomadaire semainesGenre =
        genre == 1 ? semaines & infos.SemainesQ1 : genre == 2 ? semaines & infos.SemainesQ2 : semaines;
    // An unplaced course keeps no weeks: state 4 gives an empty set, whereas state 2 with a period
    // of week kind 1 gets semaines cut down to SemainesQ1.
    c->DomaineCours = place_ ? semainesGenre : TypeDomaineHebdomadaire{};
    if (!XiModifier(c)) {
        *c = avant;
        return;
    }
    MarkCurrentBaseModified();
}

void DeplacerCoursCourant()
{
    const TCours* c = TableCoursCourante();
    if (!c)
        return;
    PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), c->EstExtrait != 0, c->Periode, c->DomainePotentiel);
}

bool SupprimerSeanceCouranteParCrochet()
{
    if (const auto& supprimer = CrochetsDesOperationsCours().SupprimerSeanceCourante)
        return supprimer();
    return SupprimerCoursCourant();
}

void ValiderModeRepartitionCoursCourant()
{
    const TCours* c = TableCoursCourante();
    const auto& valide = CrochetsDesOperationsCours().ModeRepartitionValide;
    if (c && c->Parente == ParenteCours::Simple && c->ModeRepartition != 0 && valide && !valide())
        FixerModeRepartitionCoursCourant(0);
}

void InvaliderDureesCours()
{
    if (const auto& invalider = CrochetsDesOperationsCours().InvaliderDureesCours)
        invalider();
}
