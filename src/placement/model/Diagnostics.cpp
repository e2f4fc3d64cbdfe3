/*
 * Records, for each place of the week and each kind of reason, a 64-bit word of weeks, and answers
 * questions by testing those words against the weeks asked. A store sends each reason to its fixed
 * scopes and, through the context, to scopes made on demand for resources. Reinitialiser must run
 * before reasons tied to a resource are added, since it supplies the context and takes the earlier
 * resource scopes back into a reserve. Writes mark what they touch, so clearing and reading skip
 * the rest. A one-place snapshot can then be taken that no longer depends on the store.
 */
#include "placement/model/Diagnostics.h"

#include "model/records/ParcoursRessources.h"
#include "model/records/PartiesDeClasse.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// The checked build stops on a caller's fault; any other build goes on as if nothing were there.
bool PlaceValide(uint64_t place, uint32_t nbPlaces)
{
    const bool valide = place < nbPlaces;
    assert(valide && "place hors de la grille des diagnostics");
    return valide;
}
bool TypeValide(uint32_t type)
{
    const bool valide = type < uint32_t(NombreTypesDiagnostic);
    assert(valide && "type de diagnostic inconnu");
    return valide;
}
bool IndexValide(int32_t index)
{
    const bool valide = index >= DiagnosticsTous && index <= DiagnosticsSansRessource;
    assert(valide && "index de diagnostic fixe inconnu");
    return valide;
}

} // namespace

// ---- One scope ---------------------------------------------------------------------------------------

TDiagnostic::TDiagnostic(uint32_t nbPlaces, const TypeDomaineHebdomadaire& semaines)
    : FSemaines(semaines), FMotSemaines(MotDeSemaines(semaines.Octets)), FNbPlaces(nbPlaces),
      FSemainesTypes(size_t(nbPlaces) * MotsParPlace), FCauses(size_t(nbPlaces) * NombreTypesDiagnostic),
      FTouches(nbPlaces)
{
    // Each place enters the list at most once between two clears, so this capacity is enough and
    // Toucher never reallocates while reasons are being recorded.
    FPlacesTouchees.reserve(nbPlaces);
}

// Must run before anything is written for a kind at a place: ViderPlace resets only the kinds
// marked here, so an unmarked write would survive into the next course. Kinds stay below 62, so
// their bits never meet bit 63, which says that the place is already listed.
void TDiagnostic::Toucher(uint32_t place, uint32_t type)
{
    uint64_t& touches = FTouches[place];
    if (!(touches & PlaceListee)) {
        touches |= PlaceListee;
        FPlacesTouchees.push_back(place); // within the capacity reserved: a place is listed once
    }
    touches |= uint64_t{1} << type;
}

void TDiagnostic::ViderPlace(uint32_t place)
{
    uint64_t& touches = FTouches[place];
    uint64_t* semaines = &FSemainesTypes[size_t(place) * MotsParPlace];
    TCausesDiagnostic* causes = &FCauses[size_t(place) * NombreTypesDiagnostic];
    // Visits only the set bits, lowest first: t & (t - 1) drops the lowest one. With kinds 2 and 4
    // touched, t is 10100 in binary, so the loop clears kind 2, then kind 4, and stops.
    for (uint64_t t = touches & TypeDiagnostics::MasqueTypes; t != 0; t &= t - 1) {
        const int type = std::countr_zero(t);
        semaines[type] = 0;
        causes[type] = {};
    }
    // The listed bit stays because the place is still in FPlacesTouchees. Dropping it here would
    // let the next Toucher list the place twice and outgrow the reserved capacity.
    touches &= PlaceListee;
}

void TDiagnostic::Vider()
{
    for (uint32_t place : FPlacesTouchees) {
        ViderPlace(place);
        // The list is about to be emptied, so the listed bit that ViderPlace kept must go too;
        // otherwise the place would never be listed again and its later reasons would never be
        // cleared.
        FTouches[place] = 0;
    }
    FPlacesTouchees.clear();
}

// Expects a place and kind already checked, and already marked by Toucher.
void TDiagnostic::AjouterCauseSansControle(uint32_t type, uint32_t place, uint32_t objet1, uint32_t objet2)
{
    if (objet1 == 0)
        return;
    TCausesDiagnostic& causes = FCauses[size_t(place) * NombreTypesDiagnostic + type];
    const TCauseDiagnostic cause{objet1, objet2};
    // Keeps the first two different pairs in order of arrival and drops the rest. Adding (5,0),
    // (5,0), (7,0), (9,0) leaves (5,0) first and (7,0) second.
    if (causes.Premiere.Objet1 == 0)
        causes.Premiere = cause;
    else if (causes.Seconde.Objet1 == 0 && !(causes.Premiere == cause))
        causes.Seconde = cause;
}

void TDiagnostic::AjouterMot(uint64_t semaines, uint32_t place, uint32_t type, uint32_t objet1, uint32_t objet2)
{
    Toucher(place, type);
    // Weeks accumulate: recording week 3 and then week 5 for the same kind leaves bits 3 and 5
    // set, that is 8 | 32 = 40.
    FSemainesTypes[size_t(place) * MotsParPlace + type] |= semaines;
    AjouterCauseSansControle(type, place, objet1, objet2);
}

void TDiagnostic::Ajouter(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostic type,
                          uint32_t objet1, uint32_t objet2)
{
    if (!PlaceValide(place, FNbPlaces) || !TypeValide(type) || type == DiagAucun)
        return;
    // Weeks that miss the scope's leave no trace at all, not even the cause.
    if (const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines)
        AjouterMot(mot, place, type, objet1, objet2);
}

void TDiagnostic::AjouterCause(TypeDiagnostic type, uint32_t place, uint32_t objet1, uint32_t objet2)
{
    if (!PlaceValide(place, FNbPlaces) || !TypeValide(type) || type == DiagAucun || objet1 == 0)
        return;
    // Marks the kind so that its cause gets cleared later, but adds no week. Until a week is
    // recorded for it, DiagnosticsMot does not report the kind, though LireCauses gives its cause.
    Toucher(place, type);
    AjouterCauseSansControle(type, place, objet1, objet2);
}

TypeDiagnostics TDiagnostic::DiagnosticsMot(uint64_t semaines, uint32_t place) const
{
    const uint64_t* mots = &FSemainesTypes[size_t(place) * MotsParPlace];
    uint64_t resultat = 0;
    // A touched kind is only a candidate: its week word must also share a bit with the weeks
    // asked. Weeks 3 and 4 asked (24) against a kind held in week 4 (16) give 16, so the kind is
    // in the answer; against week 5 (32) they give 0.
    for (uint64_t t = FTouches[place] & TypeDiagnostics::MasqueTypes; t != 0; t &= t - 1) {
        const int type = std::countr_zero(t);
        if (mots[type] & semaines)
            resultat |= uint64_t{1} << type;
    }
    return TypeDiagnostics::DeMot(resultat);
}

TypeDiagnostics TDiagnostic::DiagnosticsALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place) const
{
    if (!PlaceValide(place, FNbPlaces))
        return {};
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    return mot ? DiagnosticsMot(mot, place) : TypeDiagnostics{};
}

void TDiagnostic::LireCauses(uint32_t place, TCausesPlace& causes) const
{
    if (!PlaceValide(place, FNbPlaces)) {
        causes = {};
        return;
    }
    // Causes carry no weeks, so they are copied whatever weeks the caller has in mind, untouched
    // kinds coming out as empty pairs.
    std::copy_n(&FCauses[size_t(place) * NombreTypesDiagnostic], NombreTypesDiagnostic, causes.begin());
}

void TDiagnostic::Remplacer(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostics types)
{
    if (!PlaceValide(place, FNbPlaces))
        return;
    // Tested before anything is cleared, so weeks outside the scope leave the place as it was.
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    if (mot == 0)
        return;
    // Clears every week of the place, not only those given. Each kind of the set then gets all the
    // weeks in the word: a set read over weeks 3 and 4 is written back for both, even where the
    // kind held in only one of them.
    ViderPlace(place);
    types.Exclure(DiagAucun);
    for (uint64_t t = types.Mot(); t != 0; t &= t - 1)
        AjouterMot(mot, place, uint32_t(std::countr_zero(t)), 0, 0);
}

// ---- The store ---------------------------------------------------------------------------------------

TDiagnostics::TDiagnostics(uint32_t dernierePlace, const TypeDomaineHebdomadaire& semaines)
    : FSemaines(semaines), FMotSemaines(MotDeSemaines(semaines.Octets)), FNbPlaces(dernierePlace + 1),
      FEntrees(EntreesParPage + 1)
{
    // The fixed scopes fill entries 0 to 2 but keep Ressource at 0. That is why loops over
    // resources start at 3 and take the first Ressource of 0 as the end. Entries hold plain
    // pointers; FDiagnostics owns the scopes.
    for (int32_t i = DiagnosticsTous; i <= DiagnosticsSansRessource; ++i) {
        FDiagnostics.push_back(std::make_unique<TDiagnostic>(FNbPlaces, FSemaines));
        FEntrees[size_t(i)].Diagnostic = FDiagnostics.back().get();
    }
}

TDiagnostics::~TDiagnostics() = default;

uint32_t TDiagnostics::ChercherEntree(uint8_t genre, uint32_t ressource) const
{
    if (ressource == 0)
        return 0;
    // Evaluations tend to hit the same resource repeatedly, so the last entry found is tried
    // before the scan. The cursor is mutable: even const questions move it.
    if (FCurseur != 0 && FEntrees[FCurseur].Genre == genre && FEntrees[FCurseur].Ressource == ressource)
        return FCurseur;
    for (uint32_t i = 3; i < FEntrees.size() && FEntrees[i].Ressource != 0; ++i)
        if (FEntrees[i].Genre == genre && FEntrees[i].Ressource == ressource)
            return FCurseur = i;
    // Index 0 can mean "not found" because it belongs to a fixed entry and never to a resource.
    return 0;
}

TDiagnostic* TDiagnostics::DiagnosticRessource(uint8_t genre, uint32_t ressource, bool creer)
{
    assert(genre <= GenreRessource::Salle && "genre de ressource inconnu");
    // A scope for no resource would be taken for a free entry and lost: there is none.
    if (ressource == 0 || genre > GenreRessource::Salle)
        return nullptr;
    if (const uint32_t i = ChercherEntree(genre, ressource))
        return FEntrees[i].Diagnostic;
    if (!creer)
        return nullptr;
    uint32_t libre = 3;
    while (libre < FEntrees.size() && FEntrees[libre].Ressource != 0)
        ++libre;
    // The first page has 11 entries, 3 of them fixed, which leaves room for 8 resources; the ninth
    // makes the table 21 entries long. Growing may move the entries, so do not hold a reference to
    // one across this call. The scopes themselves do not move.
    if (libre == FEntrees.size()) {
        // Within the capacity a previous evaluation left, once the store is warm.
        FEntrees.resize(FEntrees.size() + EntreesParPage);
        ++FNbPages;
    }
    // A scope in the reserve was emptied when Reinitialiser put it there, so it is handed out
    // without clearing. A new scope is made only when none is left.
    if (FReserve.empty()) {
        FDiagnostics.push_back(std::make_unique<TDiagnostic>(FNbPlaces, FSemaines));
        // Makes room for every scope made so far, so that Reinitialiser can return them all
        // without the reserve growing.
        FReserve.reserve(FDiagnostics.size());
        FReserve.push_back(FDiagnostics.back().get());
    }
    FEntrees[libre] = {genre, ressource, FReserve.back()};
    FReserve.pop_back();
    FCurseur = libre;
    return FEntrees[libre].Diagnostic;
}

uint32_t TDiagnostics::ClasseDeLaPartie(uint32_t partie)
{
    // Remembers one part only, which suffices when successive reasons concern the same part. Part
    // 0 matches the initial state and gives class 0 without a lookup.
    if (partie != FPartie) {
        FPartie = partie;
        FClasseDeLaPartie = ClasseDePartie(partie);
    }
    return FClasseDeLaPartie;
}

bool TDiagnostics::Reinitialiser(const IContexteDiagnostics& contexte)
{
    FContexte = &contexte;
    // Entries are packed, so the first one without a scope ends the walk. Each scope is emptied
    // before it joins the reserve, and its entry is reset so that the resource is no longer found.
    for (uint32_t i = 3; i < FEntrees.size() && FEntrees[i].Diagnostic != nullptr; ++i) {
        FEntrees[i].Diagnostic->Vider();
        FReserve.push_back(FEntrees[i].Diagnostic);
        FEntrees[i] = {};
    }
    for (int32_t i = DiagnosticsTous; i <= DiagnosticsSansRessource; ++i)
        FEntrees[size_t(i)].Diagnostic->Vider();
    if (FNbPages > 1) {
        FEntrees.resize(EntreesParPage + 1); // the capacity stays for the next course
        FNbPages = 1;
    }
    // The cursor may point at an entry just reset or past the shortened table, and ChercherEntree
    // reads through it unchecked, so it must return to 0.
    FCurseur = 0;
    FPartie = FClasseDeLaPartie = 0;

    // A course of L places cannot start in the last L - 1 places of a day.
    const uint64_t jours = contexte.NombreDeJours(), parJour = contexte.PlacesParJour(),
                   duree = contexte.DureeCours();
    const uint64_t semaines = MasqueSemainesAnnee & FMotSemaines;
    if (semaines != 0 && duree > 1 && parJour > 0) {
        // Capped at a whole day, so a course longer than a day marks every place of the day
        // without spilling into the previous one or going below 0. With 10 places a day and a
        // course of 3, the count is 2: places 8 and 9, then 18 and 19.
        const uint64_t horsGrille = std::min(duree - 1, parJour);
        for (uint64_t jour = 1; jour <= std::min(jours, FNbPlaces / parJour + 1); ++jour) {
            for (uint64_t place = jour * parJour - horsGrille; place < jour * parJour; ++place) {
                if (!PlaceValide(place, FNbPlaces)) // a context whose grid is larger than the store's
                    break;
                // Written straight into the scopes, so single-place mode does not filter these
                // marks: they are set on every day.
                FEntrees[DiagnosticsTous].Diagnostic->AjouterMot(semaines, uint32_t(place), DiagHorsGrille, 0, 0);
                FEntrees[DiagnosticsSansRessource].Diagnostic->AjouterMot(semaines, uint32_t(place), DiagHorsGrille,
                                                                          0, 0);
            }
        }
    }
    FParPlages = contexte.LectureParPlages();
    return FParPlages;
}

void TDiagnostics::AjouterMot(uint64_t semaines, uint32_t place, TypeDiagnostic type, bool parRessource,
                              uint32_t objet1, uint32_t objet2)
{
    if (!PlaceValide(place, FNbPlaces) || !TypeValide(type) || type == DiagAucun)
        return;
    // In single-place mode the other places are dropped before any scope is touched, entry 0
    // included.
    if (FContexte != nullptr && FContexte->ModePlaceUnique() && place != FContexte->PlaceUnique())
        return;
    FEntrees[DiagnosticsTous].Diagnostic->AjouterMot(semaines, place, type, objet1, objet2);
    if (!parRessource) {
        FEntrees[DiagnosticsSansRessource].Diagnostic->AjouterMot(semaines, place, type, objet1, objet2);
        return;
    }
    // Without a context the resource is unknown, so the reason remains in entry 0 only. The same
    // happens when the context's resource is 0, since DiagnosticRessource then gives null.
    if (FContexte == nullptr)
        return;
    const uint8_t genre = FContexte->GenreCourant();
    const uint32_t ressource = FContexte->RessourceCourante();
    if (TDiagnostic* d = DiagnosticRessource(genre, ressource, true))
        d->AjouterMot(semaines, place, type, objet1, objet2);
    // A reason against a part also counts against its class, so asking about the class finds it
    // without walking its parts. A class of 0 has no scope and adds nothing.
    if (genre == GenreRessource::Partie && ressource != 0)
        if (TDiagnostic* d = DiagnosticRessource(GenreRessource::Classe, ClasseDeLaPartie(ressource), true))
            d->AjouterMot(semaines, place, type, objet1, objet2);
}

void TDiagnostics::AjouterSemaine(int32_t semaine, uint32_t place, TypeDiagnostic type, bool parRessource,
                                  uint32_t objet1, uint32_t objet2)
{
    // Checked before the shift, which is undefined for a negative count or one of 64 and more.
    if (semaine < 0 || semaine > 55)
        return;
    if (const uint64_t mot = (uint64_t{1} << semaine) & FMotSemaines)
        AjouterMot(mot, place, type, parRessource, objet1, objet2);
}

void TDiagnostics::AjouterSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t place, TypeDiagnostic type,
                                   bool parRessource, uint32_t objet1, uint32_t objet2)
{
    if (const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines)
        AjouterMot(mot, place, type, parRessource, objet1, objet2);
}

void TDiagnostics::AjouterPlages(const TypeDomaineHebdomadaire& semaines, uint32_t premierePlace,
                                 uint32_t dernierePlace, TypeDiagnostic type)
{
    // Comes before the place check so that an empty range is simply ignored, even in the checked
    // build. Past this point, checking the last place covers the whole range.
    if (dernierePlace < premierePlace)
        return;
    if (!PlaceValide(dernierePlace, FNbPlaces) || !TypeValide(type) || type == DiagAucun)
        return;
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    if (mot == 0 || (FContexte != nullptr && FContexte->ModePlaceUnique()))
        return;
    for (uint32_t place = premierePlace; place <= dernierePlace; ++place)
        FEntrees[DiagnosticsPlages].Diagnostic->AjouterMot(mot, place, type, 0, 0);
}

TypeDiagnostics TDiagnostics::DiagnosticsALaPlace(const TypeDomaineHebdomadaire& semaines, uint32_t place,
                                                  int32_t index) const
{
    if (!IndexValide(index))
        return {};
    return FEntrees[size_t(index)].Diagnostic->DiagnosticsALaPlace(semaines, place);
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceALaPlace(uint8_t genre, uint32_t ressource,
                                                           const TypeDomaineHebdomadaire& semaines,
                                                           uint32_t place) const
{
    if (!PlaceValide(place, FNbPlaces))
        return {};
    const uint32_t i = ChercherEntree(genre, ressource);
    return i != 0 ? FEntrees[i].Diagnostic->DiagnosticsALaPlace(semaines, place) : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::DiagnosticsEtCausesRessourceALaPlace(uint8_t genre, uint32_t ressource,
                                                                   const TypeDomaineHebdomadaire& semaines,
                                                                   uint32_t place, TCausesPlace& causes) const
{
    if (!PlaceValide(place, FNbPlaces))
        return {};
    const uint32_t i = ChercherEntree(genre, ressource);
    if (i == 0)
        return {};
    // The causes are not cut to the weeks, so the set returned can be empty while causes are
    // filled in.
    FEntrees[i].Diagnostic->LireCauses(place, causes);
    return FEntrees[i].Diagnostic->DiagnosticsALaPlace(semaines, place);
}

TypeDiagnostics TDiagnostics::UnionRessources(uint64_t semaines, uint32_t place, int32_t genre, bool autres) const
{
    TypeDiagnostics resultat;
    // A negative genre takes every resource. Otherwise autres flips the test: false keeps the
    // entries of the genre, true keeps all the others.
    for (uint32_t i = 3; i < FEntrees.size() && FEntrees[i].Ressource != 0; ++i)
        if (genre < 0 || (FEntrees[i].Genre == genre) != autres)
            resultat |= FEntrees[i].Diagnostic->DiagnosticsMot(semaines, place);
    return resultat;
}

TypeDiagnostics TDiagnostics::DiagnosticsDesRessourcesALaPlace(const TypeDomaineHebdomadaire& semaines,
                                                               uint32_t place) const
{
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    return PlaceValide(place, FNbPlaces) && mot ? UnionRessources(mot, place, -1, false) : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::DiagnosticsDesSallesALaPlace(const TypeDomaineHebdomadaire& semaines,
                                                           uint32_t place) const
{
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    return PlaceValide(place, FNbPlaces) && mot ? UnionRessources(mot, place, GenreRessource::Salle, false)
                                                : TypeDiagnostics{};
}

TypeDiagnostics TDiagnostics::DiagnosticsDesAutresRessourcesALaPlace(const TypeDomaineHebdomadaire& semaines,
                                                                     uint32_t place) const
{
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    return PlaceValide(place, FNbPlaces) && mot ? UnionRessources(mot, place, GenreRessource::Salle, true)
                                                : TypeDiagnostics{};
}

uint8_t TDiagnostics::ParcourirDiagnostics(const std::function<uint8_t(const TEntreeDiagnostics&)>& action) const
{
    if (const uint8_t r = action(FEntrees[DiagnosticsSansRessource]))
        return r;
    for (uint32_t i = 3; i < FEntrees.size() && FEntrees[i].Ressource != 0; ++i) {
        // Lets a question about the visited resource, asked from inside the action, find its entry
        // at once.
        FCurseur = i;
        if (const uint8_t r = action(FEntrees[i]))
            return r;
    }
    return 0;
}

void TDiagnostics::RecopierPlace(const TDiagnostics& source, const TypeDomaineHebdomadaire& semaines,
                                 uint32_t place)
{
    if ((MotDeSemaines(semaines.Octets) & FMotSemaines) == 0)
        return;
    if (!PlaceValide(place, FNbPlaces) || !PlaceValide(place, source.FNbPlaces))
        return;
    // Walks this store's entries, so a resource known only to the source is not added here. One
    // known only here has its place emptied, since the source answers with an empty set.
    for (uint32_t i = 0; i < FEntrees.size() && (i <= DiagnosticsSansRessource || FEntrees[i].Ressource != 0);
         ++i) {
        if (i == DiagnosticsPlages)
            continue;
        const TEntreeDiagnostics& e = FEntrees[i];
        const TypeDiagnostics types = i <= DiagnosticsSansRessource
                                          ? source.DiagnosticsALaPlace(semaines, place, int32_t(i))
                                          : source.DiagnosticsRessourceALaPlace(e.Genre, e.Ressource, semaines, place);
        e.Diagnostic->Remplacer(semaines, place, types);
    }
}

TypeDiagnostics TDiagnostics::DiagnosticsCouvrantLaPlace(const TypeDomaineHebdomadaire& semaines,
                                                         uint32_t place) const
{
    if (!PlaceValide(place, FNbPlaces))
        return {};
    if (FParPlages)
        return DiagnosticsALaPlace(semaines, place, DiagnosticsPlages);
    // Starts with both kinds and removes one as soon as a start disproves it; the loop stops once
    // nothing is left to disprove.
    TypeDiagnostics resultat{DiagIndisponibiliteCours, DiagOccupe};
    const uint32_t duree = FContexte != nullptr ? FContexte->DureeCours() : 1;
    const uint32_t parJour = FContexte != nullptr ? FContexte->PlacesParJour() : 0;
    // The starts that would cover the place, on its own day only.
    const uint32_t n = std::min(duree, parJour != 0 ? place % parJour + 1 : 1);
    const uint64_t mot = MotDeSemaines(semaines.Octets) & FMotSemaines;
    const TDiagnostic& tous = *FEntrees[DiagnosticsTous].Diagnostic;
    for (uint32_t k = 0; k < n && !resultat.EstVide(); ++k) {
        const TypeDiagnostics s = mot != 0 ? tous.DiagnosticsMot(mot, place - k) : TypeDiagnostics{};
        // One start free of hard reasons, and not past the end of the day, is enough for the place
        // not to be occupied. Weeks that miss the store's give an empty s, so the first start
        // removes both kinds.
        if (!s.Contient(DiagHorsGrille) && (s & DiagnosticsGroupeDur).EstVide())
            resultat.Exclure(DiagOccupe);
        if ((s & DiagnosticsGroupeSouple).EstVide())
            resultat.Exclure(DiagIndisponibiliteCours);
    }
    return resultat;
}

// ---- One place -------------------------------------------------------------------------------------

void TDiagnosticsUnePlace::Remplir(const TDiagnostics& diagnostics, const TypeDomaineHebdomadaire& semaines,
                                   uint32_t place)
{
    // Elements line up with the store's entries, index for index. The sets are copied, so later
    // writes to the store do not show here until the next call.
    FElements.clear();
    for (int32_t i = DiagnosticsTous; i <= DiagnosticsSansRessource; ++i)
        FElements.push_back({0, 0, diagnostics.DiagnosticsALaPlace(semaines, place, i)});
    for (uint32_t i = 3; i < diagnostics.NombreEntrees() && diagnostics.Entree(i).Ressource != 0; ++i) {
        const TEntreeDiagnostics& e = diagnostics.Entree(i);
        FElements.push_back({e.Genre, e.Ressource,
                             e.Diagnostic != nullptr ? e.Diagnostic->DiagnosticsALaPlace(semaines, place)
                                                     : TypeDiagnostics{}});
    }
}

TypeDiagnostics TDiagnosticsUnePlace::DiagnosticsFixes(int32_t index) const
{
    // The size test covers a snapshot not yet filled, which answers with an empty set.
    if (!IndexValide(index) || size_t(index) >= FElements.size())
        return {};
    return FElements[size_t(index)].Diagnostics;
}

TypeDiagnostics TDiagnosticsUnePlace::DiagnosticsRessource(uint8_t genre, uint32_t ressource) const
{
    // Starts at 3 because the fixed elements carry genre 0 and resource 0 and must not match a
    // request for that pair.
    for (size_t i = 3; i < FElements.size(); ++i)
        if (FElements[i].Genre == genre && FElements[i].Ressource == ressource)
            return FElements[i].Diagnostics;
    return {};
}

