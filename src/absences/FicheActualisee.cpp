/*
 * Decides what the updated course sheet shows and refuses, and creates empty sheets.
 * CoursOuvreFicheActualisee accepts a course, CoursDeFicheActualisee lists its family with the
 * weeks of each frame, and the visibility test and the state text then work on one course and such
 * weeks. Each step reads the course again from its number, and one that cannot be read gives
 * false, an empty text or no entry. CreerFicheVide is the one function here that creates courses
 * and asks the user something.
 */
#include "absences/FicheActualisee.h"
#include "model/courses/LectureCours.h"

#include "absences/EmploiDuTempsParSemaine.h"
#include "absences/OutilSubstitut.h"
#include "absences/PoseSubstituts.h"
#include "absences/WinAbsen.h"
#include "absences/WinRelationCoursSubstitut.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/JoursFeries.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"

#include <algorithm>

namespace {

using SemFA = TypeDomaineHebdomadaire;

// Tests a range, so it relies on the substitute statuses being numbered without a gap from
// Remplacement to Permanence: a status inserted between them would count as a substitute
// everywhere in the sheet.
bool StatutDeSubstitutFA(uint8_t statut) { return statut >= StatutCours::Remplacement && statut <= StatutCours::Permanence; }

bool LireCoursFA(uint32_t cours, TCours& c) { return LireCours(cours, c); }

// The calendar place of the course's place in the first week of the weeks (0 without).
uint32_t PlaceCalendaireDansSemainesFA(const TCours& c, const SemFA& semaines)
{
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines);
    return premiere > 0 ? PlaceCalendaire(c.Place, premiere) : 0;
}

void InformerFA(const std::string& texte, const char* titre)
{
    AfficherMessage(true, texte, TraduireCle(titre), true, 0, BoutonsMessage::OK, 3);
}

std::vector<uint32_t> ProfesseursDuCoursFA(uint32_t cours, const SemFA& semaines)
{
    std::vector<uint32_t> liste;
    ParcourirRessourcesDeGenreDuCours(
        cours, GenreRessource::Professeur,
        [&](const TVisiteRessource& v) {
            // A teacher met more than once in the walk is listed once, otherwise his name would be
            // repeated in the text built from this list.
            if (std::find(liste.begin(), liste.end(), v.Ressource) == liste.end())
                liste.push_back(v.Ressource);
            return 0;
        },
        semaines, false, false, nullptr);
    return liste;
}

// The teachers of the normal course whom the substitute replaces in the weeks (those who do not teach it
// there), joined by ", "; none unless it keeps the normal course's classes and parts of classes.
std::string NomsProfesseursRemplacesFA(uint32_t substitut, const SemFA& semaines, uint16_t drapeaux)
{
    const uint32_t n = CoursNormalDuSubstitut(substitut);
    if ((drapeaux & 0x20) == 0 || n == 0)
        return {};
    const std::vector<uint32_t> nouveaux = ProfesseursDuCoursFA(substitut, semaines);
    std::string noms;
    // The normal course is read over all weeks, the substitute only over the asked ones: the
    // normal course's teachers are looked for wherever they teach it, then dropped if the
    // substitute has them in those weeks.
    for (uint32_t p : ProfesseursDuCoursFA(n, SemFA::Toutes())) {
        if (std::find(nouveaux.begin(), nouveaux.end(), p) != nouveaux.end())
            continue;
        const std::string nom = NomCompletProfesseur(p, 3);
        if (!nom.empty())
            noms += (noms.empty() ? "" : ", ") + nom;
    }
    return noms;
}

} // namespace

bool CoursOuvreFicheActualisee(uint32_t cours)
{
    TCours c{};
    if (!LireCoursFA(cours, c) || c.Parente == ParenteCours::Pere)
        return false;
    // A substitute opens the sheet whatever its state, even unplaced; the state is tested for the
    // other statuses only.
    return StatutDeSubstitutFA(c.StatutCours) || (c.Etat != EtatCours::EnEchec && c.Etat != EtatCours::NonPlace);
}

std::vector<TCoursFicheActualisee> CoursDeFicheActualisee(uint32_t cours, const SemFA& semaines)
{
    SemFA famille{};
    std::vector<TCoursFicheActualisee> liste;
    for (uint32_t n : CoursNormalEtSubstituts(cours, semaines, famille)) {
        TCours c{};
        if (!LireCoursFA(n, c))
            continue;
        // A course without weeks of its own is given its potential weeks. The result is narrowed
        // to the family's weeks, but kept whole when they have none in common, so that the frame
        // is not left with an empty set.
        SemFA propres = c.DomaineCours.EstVide() ? c.DomainePotentiel : c.DomaineCours;
        if (const SemFA communes = propres & famille; !communes.EstVide())
            propres = communes;
        liste.push_back({n, propres});
    }
    // The normal course first, its substitutes in the order of their places in their first week.
    if (liste.size() > 1) {
        // Sorting pairs puts a teaching course first with (0, 0), then the others by calendar
        // place with (1, place). A substitute without weeks, or a course that can no longer be
        // read, has place 0 and so precedes the placed substitutes; equal keys keep the order of
        // the family list.
        const auto cle = [](const TCoursFicheActualisee& e) {
            TCours c{};
            if (!LireCoursFA(e.Cours, c))
                return std::pair<int, uint32_t>{1, 0};
            return std::pair<int, uint32_t>{c.StatutCours == StatutCours::Enseignement ? 0 : 1,
                                            c.StatutCours == StatutCours::Enseignement
                                                ? 0
                                                : PlaceCalendaireDansSemainesFA(c, e.Semaines)};
        };
        std::stable_sort(liste.begin(), liste.end(),
                         [&](const auto& a, const auto& b) { return cle(a) < cle(b); });
    }
    return liste;
}

bool ContenuVisibleFicheActualisee(uint32_t cours, const SemFA& semainesCadre, const SemFA& semaines)
{
    TCours c{};
    if (!LireCoursFA(cours, c))
        return false;
    const bool placeDansSemaines = !(c.DomaineCours & semaines).EstVide();
    if (c.StatutCours == StatutCours::Enseignement)
        return placeDansSemaines && !EstJourFerie(DateDePlaceCalendaire(PlaceCalendaireDansSemainesFA(c, semainesCadre)));
    if (StatutDeSubstitutFA(c.StatutCours))
        return placeDansSemaines || c.Etat == EtatCours::NonPlace;
    return false;
}

int32_t PremierSubstitutVisibleFiche(int32_t substituts, int32_t premier, bool localiser, int32_t indexAffiche)
{
    if (substituts <= 3)
        return 1;
    // With 5 substitutes, the first in view lies between 1 and 3. If 1 to 3 are in view and the
    // shown course is number 5, the result is min(5, 3) = 3, so 3 to 5 come into view; a course
    // already in view moves nothing. More than 3 substitutes are needed here, or the bounds of the
    // clamp would cross.
    if (localiser && indexAffiche > 0 && (indexAffiche < premier || indexAffiche >= premier + 3))
        return std::min(indexAffiche, substituts - 2);
    return std::clamp(premier, 1, substituts - 2);
}

std::string TexteEtatSubstitution(uint32_t cours, const SemFA& semaines, bool avecNoms)
{
    TCours c{};
    if (!LireCoursFA(cours, c))
        return {};
    TEmploiDuTempsParSemaine& e = EmploiDuTempsParSemaine();
    switch (c.StatutCours) {
    case StatutCours::Remplacement: {
        const uint16_t drapeaux = e.ComparerSubstitutAuCours(cours, semaines);
        switch (TEmploiDuTempsParSemaine::GenreDeSubstitution(drapeaux)) {
        case 0:
            return TraduireCle("WinAffCoursATraiter");
        case 1:
            return TraduireCle("WinAffCoursMaintenu");
        case 2:
            return TraduireCle("WinAffCoursDeplace");
        case 4:
        case 5: {
            const std::string noms = avecNoms ? NomsProfesseursRemplacesFA(cours, semaines, drapeaux) : std::string();
            // Without names asked or found, the general replacement text is used, so the format
            // never receives an empty name.
            return noms.empty() ? TraduireCle("WinAffCoursRemplacament")
                                : TraduireCleFormat("WinAffCoursRemplacamentDe", {noms});
        }
        case 6:
            return TraduireCle("WinAffCoursExceptionnel");
        default:
            return TraduireCle("WinAffCoursModifie");
        }
    }
    case StatutCours::Annule:
        return TraduireCle("WinAffCoursAnnule");
    case StatutCours::Permanence:
        return TraduireCle("WinAffCoursPermanence");
    case StatutCours::Enseignement:
        // Asked before the cancellation test: a course to which both apply is shown as hit by the
        // absence.
        if (TOutilSubstitut::AnnuleParAbsenceToutesSemaines(cours, semaines))
            return TraduireCle("WinAffCoursAbsence");
        if (e.CoursAnnuleOuRemplaceDansSemaines(cours, semaines))
            return TraduireCle("WinAffCoursAnnule");
        return {};
    default:
        return {};
    }
}

bool CreerFicheVide(uint32_t cours, const SemFA& semaines)
{
    // Each week is tried on its own and a refusal is noted by kind, so one refused week does not
    // stop the others.
    SemFA superposition{}, sansRessource{}, autres{};
    bool cree = false;
    for (int32_t w = 1; w <= 55; ++w) {
        if (!semaines.Contient(w))
            continue;
        try {
            cree |= CreerSubstitutSurPlageLibre(cours, w, false) != 0;
        } catch (const EErreurPoseSubstitutFairePlace&) {
            superposition.Inclure(w);
        } catch (const EErreurPoseSubstitutSansRessource&) {
            sansRessource.Inclure(w);
        } catch (const std::exception&) {
            autres.Inclure(w);
        }
    }
    // Any refusal other than a lack of resources ends the work before the question is asked; the
    // weeks already created stay, and `cree` reports them.
    autres = autres | superposition;
    if (!autres.EstVide()) {
        InformerFA(superposition.EstVide() ? std::string() : TraduireCle("FicRubriActualiseeCarSuperposition"),
                 "FicRubriActualiseeCreationFicheImpossible");
        return cree;
    }
    if (sansRessource.EstVide())
        return cree;
    // A second empty sheet is not offered when the course already has a substitute without
    // resource in these weeks.
    if (TOutilSubstitut::ASubstitutSansRessource(cours, semaines)) {
        InformerFA(TraduireCle("FicRubriActualiseeCarDejaUneFicheVide"), "FicRubriActualiseeCreationFicheImpossible");
        return cree;
    }
    if (AfficherMessage(true, TraduireCle("FicRubriActualiseeConfimrerCreationFicheVide"),
                        TraduireCle("FicRubriActualiseeAucuneRessource"), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return cree;
    // Only the weeks left without resource: a week served above would get a second substitute displacing
    // the first.
    for (int32_t w = 1; w <= 55; ++w) {
        if (!sansRessource.Contient(w))
            continue;
        try {
            cree |= CreerSubstitutSurPlageLibre(cours, w, true) != 0;
        } catch (const std::exception&) {
            InformerFA({}, "FicRubriActualiseeCreationFicheImpossible");
            // The first failure is told once and ends the pass, instead of one message per
            // remaining week.
            break;
        }
    }
    return cree;
}

bool RetraitRessourceFicheVideRefuse(uint32_t cours, uint8_t genre, uint32_t ressource, const SemFA& semaines)
{
    TCours c{};
    if (!LireCoursFA(cours, c) || !StatutDeSubstitutFA(c.StatutCours) || !EstSubstitutOrphelin(cours))
        return false;
    return SurCours(cours, false, [&] {
        // The count is made on the current course, which SurCours sets for the time of the call. A
        // group counts for all its components: with 3 of them, the removal is refused while the
        // course counts 3 resources or fewer and allowed from 4. Any other resource is refused
        // when it is the last one.
        const uint32_t autres = NombreRessourcesDuCoursCourant(false, semaines);
        if (genre == uint8_t(TGenreRessource::Groupe))
            return NombreComposantesDuGroupe(ressource) >= autres;
        return autres < 2;
    });
}
