/*
 * Decides whether two parts of a class may be linked, and creates, removes or toggles that link. A
 * link is refused when a group holds both parts or when a course of one falls at the same time as
 * a course of the other. The tests read the shared course, group and relation tables through their
 * current record, so position guards put back the record the caller had. A change goes through the
 * same steps each time: the relations are written, the base is marked modified, then the
 * violations of the class are recalculated.
 */
#include "lists/LiensParties.h"
#include "placement/solver/ContextePlacement.h"

#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/ValeursPlacesAssouplies.h"
#include "placement/model/WinGestionViolation.h"

namespace liens_parties {

constexpr uint8_t GenreClasse = 2, GenrePartie = 3;

TCours* CoursDeLaTable() { return static_cast<TCours*>(cadre::Handle(TableCours)); }

bool APartieDansSemaines(uint32_t partie, uint32_t cours)
{
    return ChercherRelationDansSemaines(GenrePartie, partie, cours, true, false, TypeDomaineHebdomadaire::Toutes());
}

// A course of the resource, not complex, whose places overlap [place, place + duree) in common weeks:
// compared where the courses lie, nothing made current nor allocated.
bool RessourceOccupeeEnMemeTemps(uint8_t genre, uint32_t ressource, uint32_t place, uint32_t duree,
                                 const TypeDomaineHebdomadaire& semaines)
{
    // The sum is made in 64 bits so that it cannot wrap. The ranges are half-open: place 10 with
    // duration 4 covers 10 to 13, so a course starting at 14 does not overlap.
    const uint64_t debut = place, fin = uint64_t(place) + duree;
    return ParcourirCoursDeRessourceEnPlace(genre, ressource, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(), {},
                                            [&](const TCoursEnPlace& v) -> int32_t {
                                                const TCours& c = *v.C;
                                                if (c.Parente == ParenteCours::Pere)
                                                    return 0;
                                                const uint64_t p = PlaceDeCoursEnPlace(c);
                                                return p < fin && debut < p + c.Duree &&
                                                               !(c.DomaineCours & semaines).EstVide()
                                                           ? 1
                                                           : 0;
                                            }) != 0;
}

void Refuser(const std::string& texte)
{
    AfficherMessage(true, texte, std::string(), true, 0, BoutonsMessage::OK, 3 /* information */);
}

// Fills a sorted list without duplicates, as the lookup in GroupeCommun requires; the caller frees
// it. The list stays as it was when the group table has no handle.
void ListerGroupes(uint32_t partie, TListeCardinaux& liste)
{
    void* g = cadre::Handle(groupes::TableGroupe);
    if (!g)
        return;
    XiPositionGuard position(g);
    ParcourirGroupesDeComposante(GenrePartie, partie, [&] {
        AjouterDansListeTrieeSansDoublon(XiNumeroCourant(g), liste);
        return false;
    });
}

bool GroupeCommun(uint32_t a, uint32_t b)
{
    TListeCardinaux groupesA{}, groupesB{};
    ListerGroupes(a, groupesA);
    ListerGroupes(b, groupesB);
    bool commun = false;
    // Stops at the first shared group and leaves by the single exit below, so both lists are freed
    // in either case.
    for (uint32_t i = 0; i < groupesA.Nombre && !commun; ++i) {
        uint32_t position = 0;
        commun = ChercherDansListeTriee(groupesA.Elements[i], groupesB, position);
    }
    LibererListeCardinaux(groupesA);
    LibererListeCardinaux(groupesB);
    return commun;
}

// The class of the parts is checked again over the year with the relaxed values, when they are kept.
void RecalculerViolationsClasse(uint32_t partie)
{
    // A part changed in another base while no main base is open: no relaxed values are kept.
    if (ContextePlacementOuvert() == nullptr)
        return;
    auto& gestion = ContextePlacement().GestionViolations;
    TValeursPlacesAssouplies* valeurs = ContextePlacement().ValeursAssouplies();
    if (gestion && valeurs && gestion->EstActif())
        gestion->MajAssouplissementRessource(GenreClasse, ClasseDePartie(partie), *valeurs,
                                             TypeDomaineHebdomadaire::Toutes());
}

} // namespace liens_parties
namespace lp = liens_parties;

// Tests the current course against partieB in three steps: the part attends the course itself, it
// attends an overlapping sibling, or it or its class has another course in the same slot. A course
// whose status is not teaching never counts.
bool CoursCourantSimultaneAPartie(uint32_t partieB)
{
    TCours* h = lp::CoursDeLaTable();
    if (!h || XiNumeroCourant(h) == 0 || h->StatutCours != StatutCours::Enseignement)
        return false;
    XiPositionGuard coursGarde(h);
    void* relations = cadre::Handle(TableRelationCoursRessource);
    XiPositionGuard relationsGarde(relations);
    const uint32_t cours = XiNumeroCourant(h);
    // Copied because the walks below change the current record, and h would then show another
    // course.
    const TCours c = *h;
    if (c.Parente != ParenteCours::Pere && lp::APartieDansSemaines(partieB, cours))
        return true;
    if (c.Parente == ParenteCours::Fils &&
        ParcourirCoursFreresChevauchants([&] { return lp::APartieDansSemaines(partieB, XiNumeroCourant(h)) ? 1 : 0; }) != 0)
        return true;
    // A parent course ends here with false, whatever its resources. Only states 1 to 3 go on to
    // the comparison of places.
    if (c.Parente == ParenteCours::Pere || c.Etat == 0 || c.Etat > 3)
        return false;
    // The sibling walk may have left another course current, and PlaceCoursCourant works on the
    // current one.
    XiLireArticle(h, cours);
    const uint32_t place = PlaceCoursCourant();
    return lp::RessourceOccupeeEnMemeTemps(lp::GenrePartie, partieB, place, c.Duree, c.DomaineCours) ||
           lp::RessourceOccupeeEnMemeTemps(lp::GenreClasse, ClasseDePartie(partieB), place, c.Duree, c.DomaineCours);
}

// The two arguments play different roles: the courses walked are those of candidate as a part,
// while for autre the courses of its class count too.
bool PartiesOntCoursSimultanes(uint32_t candidate, uint32_t autre)
{
    return ParcourirCoursDeRessourceParStatuts(lp::GenrePartie, candidate, TousStatutsCours, TypeDomaineHebdomadaire::Toutes(), {},
                                     [&] { return CoursCourantSimultaneAPartie(autre) ? 1 : 0; }) != 0;
}

// Only the first obstacle is reported, the common group before the courses. A zero part is refused
// without a message, even when messages is true.
bool LienPossible(uint32_t partieA, uint32_t partieB, bool messages)
{
    if (partieA == 0 || partieB == 0)
        return false;
    if (lp::GroupeCommun(partieA, partieB)) {
        if (messages)
            lp::Refuser(TraduireCle("FicAffLiensLienImpossible2"));
        return false;
    }
    if (PartiesOntCoursSimultanes(partieA, partieB)) {
        if (messages)
            lp::Refuser(TraduireCle("FicAffLiensLienImpossible") + "\n" + TraduireCle("FicAffLiensCommun"));
        return false;
    }
    return true;
}

bool PartiesExclusives(uint32_t partie, uint32_t autre)
{
    // Zero and equal parts are ruled out first: LienPossible returns false for a zero part, which
    // the negation would turn into exclusive, and a part shares its own groups with itself.
    return partie != 0 && autre != 0 && partie != autre && !LienPossible(partie, autre, false);
}

// A link is stored as two relations, one in each direction. Each is created only if missing, so a
// link present in one direction is completed.
bool CreerLienEntreParties(uint32_t partieA, uint32_t partieB)
{
    if (!LienPossible(partieA, partieB, true))
        return false;
    bool cree = false;
    if (!PartiesDeClasseLiees(partieB, partieA))
        cree = CreerRelationPartiesDeClasse(partieB, partieA, false);
    // The creation stands left of the || so that it runs even when the first direction has just
    // been created.
    if (!PartiesDeClasseLiees(partieA, partieB))
        cree = CreerRelationPartiesDeClasse(partieA, partieB, false) || cree;
    // Nothing was written, for instance because both directions existed: the base is not marked
    // modified.
    if (!cree)
        return false;
    ModifierCreationManuellePartiesDeClasse(partieA, partieB, true);
    MarquerBaseModifiee();
    lp::RecalculerViolationsClasse(partieA);
    return true;
}

// The compulsory flag is not tested here; BasculerLienEntreParties does that before calling.
bool SupprimerLienEntreParties(uint32_t partieA, uint32_t partieB)
{
    if (!DelierPartiesDeClasse(partieA, partieB))
        return false;
    MarquerBaseModifiee();
    lp::RecalculerViolationsClasse(partieA);
    return true;
}

// Returns 0 without a link, 1 for an optional link, 2 for a compulsory one.
int32_t EtatLienEntreParties(uint32_t partieA, uint32_t partieB)
{
    void* h = cadre::Handle(TableRelationPartiesDeClasse);
    if (!h)
        return 0;
    XiPositionGuard position(h);
    // Either direction is enough. The second search runs only if the first fails, so the relation
    // found stays current for the flag read below.
    if (!ChercherRelationPartiesDeClasse(partieA, partieB) && !ChercherRelationPartiesDeClasse(partieB, partieA))
        return 0;
    return static_cast<const TRelationPartiesDeClasse*>(h)->Obligatoire != 0 ? 2 : 1;
}

// Returns true only when the link was created or removed. A compulsory link (state 2) is left
// alone, and creating may show the refusal message.
bool BasculerLienEntreParties(uint32_t partieA, uint32_t partieB)
{
    if (ModeConsultation() || partieA == 0 || partieB == 0 || partieA == partieB)
        return false;
    switch (EtatLienEntreParties(partieA, partieB)) {
    case 0: return CreerLienEntreParties(partieA, partieB);
    case 1: return SupprimerLienEntreParties(partieA, partieB);
    default: return false;
    }
}
