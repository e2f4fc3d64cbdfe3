/*
 * Walks a set of elements and tells each one's setter whether it passes the tests set beforehand.
 * Executer drives the walk through Premier and Suivant, and Satisfait chains the named criteria
 * with the state, resource and place tests. TExtractionRencontre supplies those steps for
 * meetings: the source refills FCourante at each move, and its criteria and overrides read that
 * copy, so Satisfait has a meaning only while the walk stands on an element.
 */
#include "lists/ExtractionCriteres.h"

#include "lists/WinExtra.h"

#include <algorithm>

bool TExtraction::AjouterCritere(const std::string& nom, std::function<bool(uint32_t valeur)> test)
{
    if (Critere(nom) != nullptr)
        return false;
    TCritereCardinal critere;
    critere.Test = std::move(test);
    FCriteres.emplace_back(nom, std::move(critere));
    return true;
}

// The pointer leads into FCriteres, so a later AjouterCritere can invalidate it.
const TCritereCardinal* TExtraction::Critere(const std::string& nom) const
{
    for (const auto& [n, c] : FCriteres)
        if (n == nom)
            return &c;
    return nullptr;
}

void TExtraction::ActiverCritere(const std::string& nom, bool actif)
{
    if (auto* c = const_cast<TCritereCardinal*>(Critere(nom)))
        c->Actif = actif;
}

void TExtraction::ValeurCritere(const std::string& nom, uint32_t valeur)
{
    if (auto* c = const_cast<TCritereCardinal*>(Critere(nom)))
        c->Valeur = valeur;
}

bool TExtraction::Satisfait(uint32_t argument)
{
    // Acceptance by the specific filter skips every other test; its refusal decides nothing and
    // the criteria below still run.
    if (AvecFiltreSpecifique() && FiltreSpecifique())
        return true;
    for (const auto& [nom, critere] : FCriteres)
        if (!critere.Satisfait())
            return false;
    if (FAvecCritereEtats && !SatisfaitEtats(FEtats))
        return false;
    if (!SatisfaitRessources(FToutesLesRessources))
        return false;
    return !FAvecCriterePlaces || SatisfaitPlaces(argument);
}

void TExtraction::Executer()
{
    // Read once per run: with no place marked, the place test is off and refuses nothing.
    FAvecCriterePlaces = AvecPlacesMarquees();
    for (bool suite = Premier(); suite; suite = Suivant()) {
        if (!EstCandidat() || !ExamineSelonMode(FMode, FLimiterAuxExtraits, EstExtrait()))
            continue;
        // A refusal leaves the element as it was.
        Extraire(DrapeauSelonMode(FMode, Satisfait(FArgumentPlaces)));
    }
}

TExtractionRencontre::TExtractionRencontre(TSourceRencontres& source, uint32_t session)
    : FSource(source), FSession(session)
{
    AjouterCritere("Duree", [this](uint32_t v) { return FCourante.Duree == v; });
    // Wishes are compared shifted by one: wish 0 answers to value 1, and an active criterion left
    // at value 0 matches no meeting.
    AjouterCritere("DesiderataProfesseur", [this](uint32_t v) { return uint32_t(FCourante.VoeuProfesseur) + 1 == v; });
    AjouterCritere("DesiderataResponsable", [this](uint32_t v) { return uint32_t(FCourante.VoeuEleve) + 1 == v; });
}

bool TExtractionRencontre::Premier()
{
    return FSource.Premiere(FCourante);
}

bool TExtractionRencontre::Suivant()
{
    return FSource.Suivante(FCourante);
}

bool TExtractionRencontre::Extraire(bool extrait)
{
    if (!FSource.FixerExtraite(extrait))
        return false;
    // The copy follows only an accepted change, so EstExtrait keeps agreeing with the source.
    FCourante.EstExtrait = extrait;
    return true;
}

bool TExtractionRencontre::AvecPlacesMarquees()
{
    return std::any_of(FGrille.begin(), FGrille.end(), [](uint32_t c) { return (c & PlaceRencontreChoisie) != 0; });
}

bool TExtractionRencontre::SatisfaitEtats(uint8_t etats)
{
    // One bit per state: state 3 passes when etats contains 8. States above 7 have no bit and are
    // refused.
    return FCourante.Etat <= 7 && (etats & (1u << FCourante.Etat)) != 0;
}

bool TExtractionRencontre::Correspond(const TChoixRencontre& choix)
{
    if (choix.Ressource == 0)
        return false;
    switch (choix.Genre) {
    case GenreChoixRencontre::Matiere: return FCourante.Matiere == choix.Ressource;
    case GenreChoixRencontre::Professeur: return FCourante.Professeur == choix.Ressource;
    case GenreChoixRencontre::Eleve: return FCourante.Eleve == choix.Ressource;
    case GenreChoixRencontre::Responsable: return FSource.ResponsableDeLaRencontre(choix.Ressource);
    case GenreChoixRencontre::Salle: return FSource.SalleDuProfesseur(FSession, FCourante.Professeur) == choix.Ressource;
    default: return false;
    }
}

bool TExtractionRencontre::SatisfaitRessources(bool toutes)
{
    if (FChoix.empty())
        return true;
    if (!toutes)
        return std::any_of(FChoix.begin(), FChoix.end(), [this](const TChoixRencontre& c) { return Correspond(c); });
    // Subjects count only when every chosen entry is a subject, and then one of them must match.
    bool autre = false, matiere = false;
    for (const TChoixRencontre& c : FChoix) {
        if (c.Genre != GenreChoixRencontre::Matiere) {
            if (!Correspond(c))
                return false;
            // With teacher 9 and subject 5 chosen, a meeting of teacher 9 in subject 7 passes;
            // with subjects 5 and 6 alone it fails.
            autre = true;
        } else if (!matiere) {
            matiere = Correspond(c);
        }
    }
    return autre || matiere;
}

bool TExtractionRencontre::SatisfaitPlaces(uint32_t)
{
    // The 64-bit sum cannot wrap before being capped: place 1438 with duration 4 tests 1438 and
    // 1439. A zero duration or a place past the grid tests nothing and fails.
    const uint32_t fin = std::min<uint64_t>(uint64_t(FCourante.Place) + FCourante.Duree, PlacesGrilleRencontres);
    for (uint32_t p = FCourante.Place; p < fin; ++p)
        if ((FGrille[p] & PlaceRencontreChoisie) != 0)
            return true;
    return false;
}
